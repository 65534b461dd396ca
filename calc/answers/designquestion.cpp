/*
 * Links each input of the design's question to what can be done with it: list its choices, store
 * its text in a request, read it back, and give its default, help and guide. PutInput and
 * GivenText are the two directions and have to agree on where each input is kept. A choice is a
 * name outside and an enum value inside the request, matched through pairs of arrays by place.
 * DefaultText asks GivenText about an empty request for a choice's default, while GivenText asks
 * DefaultText for the bounds, tolerances and count that were not given.
 */
#include "calc/answers/designquestion.h"

#include "calc/design/series.h"
#include "calc/numbers/chars.h"
#include "calc/numbers/numbertext.h"
#include "calc/sentences/designtext.h"
#include "calc/sentences/sentence.h"

#include <algorithm>

namespace korvane {

namespace {

// Each choice's name and caption, from the names its enum has.
template <typename Choice, typename Caption, std::size_t N>
std::vector<InputChoice> choicesFrom(const std::array<std::u16string_view, N> &names,
                                     const std::array<Choice, N> &all, Caption caption) {
    // Both arrays share N, so lists of different lengths do not compile; that their order agrees
    // is not checked. The name also serves as the stated text unless the caller replaces it.
    std::vector<InputChoice> choices;
    choices.reserve(N);
    for (std::size_t i = 0; i < N; ++i)
        choices.push_back(
            {std::u16string(names[i]), std::u16string(caption(all[i])), std::u16string(names[i])});
    return choices;
}

template <typename Series, std::size_t N>
std::vector<InputChoice> seriesChoices(const std::array<Series, N> &all) {
    // A series has one text for all three uses: its name is also its caption and what is stated.
    std::vector<InputChoice> choices;
    choices.reserve(N);
    for (const Series series : all)
        choices.push_back({std::u16string(NameOf(series)), std::u16string(NameOf(series)),
                           std::u16string(NameOf(series))});
    return choices;
}

// The place of a choice's name among its choices; none where it is not one of them.
std::optional<std::size_t> choiceNamed(DesignInput id, std::u16string_view name) {
    // The comparison is exact, so "Trim" is not "trim". An input without choices has an empty list
    // and gives none, which lets PutInput ask for any id.
    const std::vector<InputChoice> choices = ChoicesOf(id);
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].name == name)
            return i;
    return std::nullopt;
}

// The place has to be below the number of choices, since the index is not checked.
std::u16string chosenName(DesignInput id, std::size_t place) {
    return ChoicesOf(id)[place].name;
}

// Each array of values is read together with its array of names, by place: place 1 is AtLeast in
// one and "atLeast" in the other. A new choice goes into both at the same place. The names are
// what PutInput accepts and GivenText returns, so a changed name changes what a request can be
// filled with.
constexpr std::array frequencyTargets{FrequencyTarget::Oscillator, FrequencyTarget::EachOutput};
constexpr std::array deadTimeModes{DeadTimeMode::Target, DeadTimeMode::AtLeast};
constexpr std::array formulas{DesignFormula::Program, DesignFormula::Datasheet};
constexpr std::array<std::u16string_view, 2> frequencyTargetNames{u"oscillator", u"eachOutput"};
constexpr std::array<std::u16string_view, 2> deadTimeModeNames{u"target", u"atLeast"};
constexpr std::array<std::u16string_view, 2> formulaNames{u"program", u"datasheet"};
constexpr std::array ranks{SignOffRank::DeadTime, SignOffRank::Frequency};
constexpr std::array<std::u16string_view, 2> rankNames{u"dead-time", u"frequency"};
// false stands first, so place 0 is "fixed" and place 1 is "trim".
constexpr std::array trims{false, true};
constexpr std::array<std::u16string_view, 2> trimNames{u"fixed", u"trim"};

// A percentage's default, as the help writes it ("10") and as its box holds it ("±10%").
std::optional<double> defaultPercent(DesignInput id) {
    // A fresh set of targets supplies its own initial values, so these defaults are not written a
    // second time here. For the two tolerances the plus side stands for both.
    const DesignTargets targets;
    switch (id) {
    case DesignInput::Deviation:
        return targets.deviation;
    case DesignInput::MaxFrequencyError:
        return targets.maxFrequencyError;
    case DesignInput::CtTolerance:
        return DefaultCtTolerance.plus;
    case DesignInput::ResistorTolerance:
        return DefaultResistorTolerance.plus;
    case DesignInput::TrimTolerance:
        return DefaultTrimTolerance;
    default:
        return std::nullopt;
    }
}

// Replaces the first occurrence alone, and returns a text without the name unchanged. An empty
// replacement simply removes the name.
std::u16string replaced(std::u16string text, std::u16string_view name, std::u16string_view by) {
    if (const std::size_t at = text.find(name); at != std::u16string::npos)
        text.replace(at, name.size(), by);
    return text;
}

} // namespace

std::vector<InputChoice> ChoicesOf(DesignInput id) {
    switch (id) {
    case DesignInput::FrequencyOf:
        return choicesFrom(frequencyTargetNames, frequencyTargets, FrequencyName);
    case DesignInput::DeadTimeMode:
        return choicesFrom(deadTimeModeNames, deadTimeModes, DeadTimeModeName);
    // The two formulas are stated by their own texts instead of their names. The indexes rely on
    // the order in formulas: Program at 0, Datasheet at 1.
    case DesignInput::Formula: {
        std::vector<InputChoice> choices = choicesFrom(formulaNames, formulas, FormulaName);
        choices[0].stated = ProgramFormula();
        choices[1].stated = DatasheetFormula();
        return choices;
    }
    case DesignInput::Rank:
        return choicesFrom(rankNames, ranks, SignOffRankName);
    case DesignInput::Trim:
        return choicesFrom(trimNames, trims, TrimName);
    case DesignInput::CapacitorSeries:
        return seriesChoices(AllCapacitorSeries);
    case DesignInput::ResistorSeries:
        return seriesChoices(AllResistorSeries);
    default:
        return {};
    }
}

std::u16string ChoiceNames(DesignInput id) {
    const std::vector<InputChoice> choices = ChoicesOf(id);
    std::u16string text;
    // The separator goes before each name but the first, and the last one gets "或": three names
    // give "a、b 或 c", two give "a 或 b", and one stands alone.
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i > 0)
            text += i + 1 == choices.size() ? u" 或 " : u"、";
        text += choices[i].name;
    }
    return text;
}

// Finds an input by its exact name in the question's table; a name that is not there gives none.
std::optional<DesignInput> InputNamed(std::u16string_view name) {
    for (const QuestionInput &input : DesignQuestion)
        if (NameOf(input.id) == name)
            return input.id;
    return std::nullopt;
}

// Drops the texts that the chosen modes do not use. A dead time as target without a trimmer keeps
// the deviation alone of the three bounds; a floor with a trimmer keeps the trimmer's tolerance
// alone. PutInput drops nothing itself, so this belongs after the modes have been put, or it would
// judge by the old ones.
void KeepModesBound(DesignRequest &request) {
    if (request.targets.deadTimeMode == DeadTimeMode::AtLeast)
        request.targets.deviation.reset();
    else
        request.targets.maxFrequencyError.reset();
    // A trimmer trims the error away: it has no bound, and its tolerance is its own.
    if (request.targets.trim)
        request.targets.maxFrequencyError.reset();
    else
        request.targets.trimTolerance.reset();
}

// Stores a text or a choice. Free texts are taken as they come and give true, even when they are
// no number, because reading them is left to the design. A name that is not among the choices
// gives false and leaves the request as it was.
bool PutInput(DesignRequest &request, DesignInput id, std::u16string_view text) {
    DesignTargetTexts &t = request.targets;
    const std::optional<std::size_t> choice = choiceNamed(id, text);
    switch (id) {
    case DesignInput::Frequency:
        t.frequency = text;
        return true;
    case DesignInput::DeadTime:
        t.deadTime = text;
        return true;
    // For the optional texts an empty string still counts as given: the optional then holds it,
    // and GivenText returns it instead of the default.
    case DesignInput::Deviation:
        t.deviation = text;
        return true;
    case DesignInput::MaxFrequencyError:
        t.maxFrequencyError = text;
        return true;
    case DesignInput::Count:
        t.count = text;
        return true;
    case DesignInput::CtTolerance:
        request.ctTolerance = text;
        return true;
    case DesignInput::ResistorTolerance:
        request.resistorTolerance = text;
        return true;
    case DesignInput::FixedCt:
        t.fixedCt = text;
        return true;
    case DesignInput::FixedRt:
        t.fixedRt = text;
        return true;
    case DesignInput::FixedRd:
        t.fixedRd = text;
        return true;
    case DesignInput::FrequencyOf:
        if (choice)
            t.frequencyOf = frequencyTargets[*choice];
        return choice.has_value();
    case DesignInput::DeadTimeMode:
        if (choice)
            t.deadTimeMode = deadTimeModes[*choice];
        return choice.has_value();
    case DesignInput::Formula:
        if (choice)
            t.formula = formulas[*choice];
        return choice.has_value();
    // choice is not used for the series, since it was found by an exact comparison.
    case DesignInput::CapacitorSeries: // a series' name in any case, as the series take it
        if (const auto series = CapacitorSeriesNamed(text))
            t.capacitorSeries = *series;
        return CapacitorSeriesNamed(text).has_value();
    case DesignInput::ResistorSeries:
        if (const auto series = ResistorSeriesNamed(text))
            t.resistorSeries = *series;
        return ResistorSeriesNamed(text).has_value();
    case DesignInput::Rank:
        if (choice)
            t.rank = ranks[*choice];
        return choice.has_value();
    case DesignInput::Trim:
        if (choice)
            t.trim = trims[*choice];
        return choice.has_value();
    case DesignInput::BoardCt:
        t.boardCt = text;
        return true;
    case DesignInput::BoardRt:
        t.boardRt = text;
        return true;
    case DesignInput::BoardRd:
        t.boardRd = text;
        return true;
    case DesignInput::MeasuredFrequency:
        t.measuredFrequency = text;
        return true;
    case DesignInput::MeasuredDeadTime:
        t.measuredDeadTime = text;
        return true;
    case DesignInput::TrimTolerance:
        t.trimTolerance = text;
        return true;
    }
    return false;
}

// Reads an input back as the text that PutInput would take. None means that the input is blank or
// that the request's modes do not use it.
std::optional<std::u16string> GivenText(const DesignRequest &request, DesignInput id) {
    const DesignTargetTexts &t = request.targets;
    const bool atLeast = t.deadTimeMode == DeadTimeMode::AtLeast;
    // Defaults are written with a point here, whatever separator the reader uses.
    const auto orDefault = [id](const std::optional<std::u16string> &text) {
        return text.value_or(DefaultText(id, u'.'));
    };
    // A list of blanks counts as not given. Any other comes back as typed, with its outer blanks.
    const auto listed = [](const std::u16string &list) {
        return TrimBlanks(list).empty() ? std::nullopt : std::optional(list);
    };
    // Turns an enum value into its place among the choices. A value missing from the array would
    // give the array's size, one past the last place, so each value a request can hold has to be
    // in its array.
    const auto place = [](const auto &all, auto chosen) {
        return static_cast<std::size_t>(std::find(all.begin(), all.end(), chosen) - all.begin());
    };
    switch (id) {
    // The frequency and the dead time come back as they stand, without the test for blanks that
    // the parts and measurements get.
    case DesignInput::Frequency:
        return t.frequency;
    case DesignInput::DeadTime:
        return t.deadTime;
    case DesignInput::Deviation: // each mode reads its own bound
        return atLeast ? std::nullopt : std::optional(orDefault(t.deviation));
    case DesignInput::MaxFrequencyError:
        return atLeast ? std::optional(orDefault(t.maxFrequencyError)) : std::nullopt;
    case DesignInput::Count:
        return orDefault(t.count);
    case DesignInput::CtTolerance:
        return orDefault(request.ctTolerance);
    case DesignInput::ResistorTolerance:
        return orDefault(request.resistorTolerance);
    case DesignInput::FixedCt:
        return listed(t.fixedCt);
    case DesignInput::FixedRt:
        return listed(t.fixedRt);
    case DesignInput::FixedRd:
        return listed(t.fixedRd);
    case DesignInput::FrequencyOf:
        return chosenName(id, place(frequencyTargets, t.frequencyOf));
    case DesignInput::DeadTimeMode:
        return chosenName(id, place(deadTimeModes, t.deadTimeMode));
    case DesignInput::Formula:
        return chosenName(id, place(formulas, t.formula));
    case DesignInput::CapacitorSeries:
        return std::u16string(NameOf(t.capacitorSeries));
    case DesignInput::ResistorSeries:
        return std::u16string(NameOf(t.resistorSeries));
    case DesignInput::Rank: // a floor's, and without a trimmer
        if (!atLeast || t.trim)
            return std::nullopt;
        return chosenName(id, place(ranks, t.rank));
    case DesignInput::Trim:
        return chosenName(id, place(trims, t.trim));
    case DesignInput::BoardCt:
        return listed(t.boardCt);
    case DesignInput::BoardRt:
        return listed(t.boardRt);
    case DesignInput::BoardRd:
        return listed(t.boardRd);
    case DesignInput::MeasuredFrequency:
        return listed(t.measuredFrequency);
    case DesignInput::MeasuredDeadTime:
        return listed(t.measuredDeadTime);
    case DesignInput::TrimTolerance:
        return t.trim ? std::optional(orDefault(t.trimTolerance)) : std::nullopt;
    }
    return std::nullopt;
}

// Gives what GivenText gives, except that a choice's name is exchanged for its stated text. For
// the formula, "program" becomes the text of ProgramFormula(); for the other choices both texts
// are the same.
std::optional<std::u16string> StatedText(const DesignRequest &request, DesignInput id) {
    std::optional<std::u16string> given = GivenText(request, id);
    if (given && InputOf(id).kind == InputKind::Choice)
        for (const InputChoice &choice : ChoicesOf(id))
            if (choice.name == *given)
                return choice.stated;
    return given;
}

std::u16string DefaultText(DesignInput id, char16_t decimalSeparator) {
    // One percentage is used for both sides, so 10 is written as "±10%".
    if (const std::optional<double> percent = defaultPercent(id))
        return ToleranceText({*percent, *percent}, decimalSeparator);
    // The count is settled before the test of the kind, which would leave it without a text.
    if (id == DesignInput::Count)
        return SixDigits(DesignTargets{}.count, u'.');
    // Free inputs such as the frequency have no default and give an empty text.
    if (InputOf(id).kind != InputKind::Choice)
        return {};
    // A choice that the default request does not read (the order without a floor) is its first.
    const std::optional<std::u16string> given = GivenText(DesignRequest{}, id);
    // The first choice stands in where GivenText has none: for the rank that is "dead-time".
    return given ? *given : ChoicesOf(id).front().name;
}

std::u16string HelpOf(const QuestionInput &input) {
    std::u16string help = input.help;
    std::u16string plain;
    // The help takes a percentage as a bare number, "10" and not "±10%", so any sign has to stand
    // in the help text itself.
    if (const std::optional<double> percent = defaultPercent(input.id))
        plain = SixDigits(*percent, u'.');
    else if (input.kind == InputKind::Choice || input.id == DesignInput::Count)
        plain = DefaultText(input.id, u'.');
    // Each placeholder is filled once, with a point as separator. An input without a default puts
    // an empty text in place of {default}, and one without choices does the same for {choices}.
    help = replaced(help, u"{default}", plain);
    help = replaced(help, u"{most}", SixDigits(MaxDesignCount, u'.'));
    help = replaced(help, u"{parts}", SixDigits(static_cast<double>(MaxGivenParts), u'.'));
    return replaced(help, u"{choices}", ChoiceNames(input.id));
}

std::u16string InputGuide(const QuestionInput &input) {
    // This has to come before the view is made, since a string view cannot be built from a null
    // pointer.
    if (!input.guide)
        return {};
    const std::u16string_view guide = input.guide;
    // The two series are told by their id before writingInGuide is looked at, so that flag has no
    // effect on them. Their guide is followed by the series' own text instead of writing examples.
    if (input.id == DesignInput::CapacitorSeries)
        return Join({guide, CapacitorSeriesGuide()});
    if (input.id == DesignInput::ResistorSeries)
        return Join({guide, ResistorSeriesGuide()});
    if (input.writingInGuide)
        return Join({guide, WritingExamples(input.id)});
    return std::u16string(guide);
}

} // namespace korvane
