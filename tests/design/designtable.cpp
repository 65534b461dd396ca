// The design's answer as lines, for the exact model to read before the command line offers the
// same: the question, the lines over the list and the rows, each '#' line and field as calc/
// writes them. Options as the command line's: --frequency 100k --min-dead-time 400n ...
#include "calc/design/designinput.h"
#include "calc/sentences/designtext.h"

#include "../utf8.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

using korvane::test::utf8;

// ASCII and the two-byte forms the tests give ("±").
std::u16string utf16(std::string_view text) {
    // A byte from 0xC0 up is taken as the lead of a two-byte form and joined with the low six bits
    // of the next byte. For "±", C2 B1 gives (0x02 << 6) | 0x31 = 0xB1.
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, a lead byte would be negative and fail the test against 0xC0, so
        // the cast comes first.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0xC0 && i + 1 < text.size())
            out += static_cast<char16_t>(((c & 0x1F) << 6) | (text[++i] & 0x3F));
        else
            out += static_cast<char16_t>(c);
    }
    return out;
}

} // namespace

int main(int argc, char **argv) {
    using namespace korvane;
    // Owns the option texts. The views handed out by given point into it, so it must not change
    // once the texts are filled in.
    std::map<std::string, std::u16string> values;
    bool perOutput = false;
    // A name takes the next argument as its value whatever that looks like. A last name without a
    // value is dropped, and a repeated name keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--per-output")
            perOutput = true;
        else if (i + 1 < argc)
            values[name] = utf16(argv[++i]);
    }
    const auto given = [&values](const char *name) -> std::optional<std::u16string_view> {
        const auto at = values.find(name);
        return at == values.end() ? std::nullopt : std::optional<std::u16string_view>(at->second);
    };
    DesignTargetTexts texts;
    texts.frequency = given("--frequency").value_or(u"");
    texts.frequencyOf = perOutput ? FrequencyTarget::EachOutput : FrequencyTarget::Oscillator;
    // --min-dead-time both picks the mode and supplies the dead time, so --dead-time is ignored
    // when the two are given together.
    texts.deadTimeMode = given("--min-dead-time") ? DeadTimeMode::AtLeast : DeadTimeMode::Target;
    texts.deadTime = given("--min-dead-time").value_or(given("--dead-time").value_or(u""));
    texts.deviation = given("--deviation");
    texts.count = given("--count");
    texts.maxFrequencyError = given("--max-frequency-error");
    texts.ctTolerance = given("--ct-tolerance");
    texts.resistorTolerance = given("--r-tolerance");
    // An absent option compares unequal, so without this exact word the default formula of the
    // texts stays.
    if (given("--formula") == u"datasheet")
        texts.formula = DesignFormula::Datasheet;
    texts.capacitorSeries = CapacitorSeriesNamed(given("--c-series").value_or(u"E12")).value();
    texts.resistorSeries = ResistorSeriesNamed(given("--r-series").value_or(u"E24")).value();
    texts.fixedCt = given("--ct").value_or(u"");
    texts.fixedRt = given("--rt").value_or(u"");
    texts.fixedRd = given("--rd").value_or(u"");
    const TargetsReading read = ReadDesignTargets(texts, u'.');
    // Only the first fault is printed. Unread input and a refused design both end with 2 and leave
    // stdout empty.
    if (!read.faults.empty()) {
        std::fprintf(stderr, "%s\n",
                     utf8(InputFaultText(read.faults[0].fault, read.faults[0].input)).c_str());
        return 2;
    }
    const DesignResult result = DesignOscillator(read.targets);
    if (result.refusal != DesignRefusal::None) {
        std::fprintf(stderr, "%s\n", utf8(RefusalText(result, read.targets, u'.')).c_str());
        return 2;
    }
    std::string out = "# " + utf8(QuestionText(read.targets, u'.')) + "\n";
    for (const std::u16string &line : ListNotes(result, read.targets, u'.'))
        out += "# " + utf8(line) + "\n";
    // The header starts with two characters, so a size above 2 means a column is already there and
    // a tab is due. The rows below start empty and test for that instead.
    std::u16string header = u"# ";
    for (const std::u16string_view column : DesignTableColumns())
        header.append(header.size() > 2 ? u"\t" : u"").append(column);
    out += utf8(header) + "\n";
    for (const DesignCandidate &candidate : result.candidates) {
        std::u16string line;
        for (const std::u16string &field : DesignTableFields(candidate, u'.'))
            line.append(line.empty() ? u"" : u"\t").append(field);
        out += utf8(line) + "\n";
    }
    std::fputs(out.c_str(), stdout);
    return 0;
}
