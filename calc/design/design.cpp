#include "calc/design/design.h"

#include "calc/circuit/chip.h"
#include "calc/design/designinput.h"
#include "calc/circuit/circuit.h"
#include "calc/circuit/steps.h"
#include "calc/numbers/capacitorcode.h"
#include "calc/numbers/chars.h"
#include "calc/numbers/exactdecimal.h"
#include "calc/numbers/numbertext.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <queue>
#include <string_view>
#include <tuple>

namespace korvane {

// The parts' texts are read by the steps' own first step (ReadCtBox, ReadResistorBox), as Form1
// reads its boxes: a candidate's values are then the very ones the calculation takes for the
// texts it offers, and no rule of reading is written twice.

namespace {

// Dead times and frequency errors that are equal in decimal arithmetic come out of the doubles
// a few units in the last place apart (1.3 · 82 Ω · 4.7 nF and 1.3 · 8.2 Ω · 47 nF): within
// that much of each other they count as equal.
constexpr double ulpsApart = 8 * std::numeric_limits<double>::epsilon();

bool nearlyEqual(double a, double b, double scale) {
    return std::fabs(a - b) <= ulpsApart * scale;
}
bool nearlyEqual(double a, double b) {
    return nearlyEqual(a, b, std::max(std::fabs(a), std::fabs(b)));
}

// a < b by more than rounding.
bool clearlyBelow(double a, double b) {
    return a < b && !nearlyEqual(a, b);
}

// The steps' arithmetic on the values of the parts, so that a search ranks by the very f and
// d that the steps give for the parts' texts.
struct Timing {
    double f, d;
};
Timing timingOf(double C, double R, double W) {
    return {1.0 / OscillatorPeriod(C, R, W), DeadTime(C, W)};
}

// Only values near a range are read by the steps, which then say whether they lie within.
bool near(double x, double low, double high) {
    return x >= low / 2.0 && x <= high * 2.0;
}

std::vector<DesignPart> capacitorParts(CapacitorSeries series) {
    std::vector<DesignPart> parts;
    for (int power = 0; power <= 9; ++power)
        for (const int digits : DecadeOf(series).digits) {
            if (!near(digits * PowerOfTen(power) * 1e-12, ctRange.low, ctRange.high))
                continue;
            std::u16string code = CapacitorCodeOf(digits, power);
            const double C = ReadCtBox(code, u'.').value;
            if (WithinRange(C, ctRange))
                parts.push_back({std::move(code), C, 0.0});
        }
    return parts;
}

// The resistors of a series within low–high ohms, written in the box's unit: kΩ for RT, Ω for
// RD.
std::vector<DesignPart> resistorParts(ResistorSeries series, Box box, double low, double high,
                                      char16_t separator) {
    const double ohmsPerUnit = box == Box::RT ? 1000.0 : 1.0;
    const SeriesDecade decade = DecadeOf(series);
    std::vector<DesignPart> parts;
    for (int power = -3; power <= 6; ++power)
        for (const int digits : decade.digits) {
            const double inUnit = TimesPowerOfTen(digits, power - (decade.significantDigits - 1));
            if (!near(inUnit * ohmsPerUnit, low, high))
                continue;
            std::u16string text = ShortestFixedText(inUnit, separator);
            const BoxReading reading = ReadResistorBox(box, text, separator);
            if (WithinRange(reading.value, {low, high}))
                parts.push_back({std::move(text), reading.value,
                                 box == Box::RD ? WeightedDischarge(reading.value) : 0.0});
        }
    return parts;
}

DesignPart wireLink() {
    const BoxReading reading = ReadResistorBox(Box::RD, u"0", u'.');
    return {u"0", reading.value, WeightedDischarge(reading.value)};
}

// A fixed CT's text for the candidates: its code where the value has one ("472" for "4n7"),
// else the text as typed with '.' as its separator.
std::u16string ctTextOf(std::u16string_view typed, double C, char16_t separator) {
    if (std::u16string code = CapacitorCodeFor(C);
        !code.empty() && ReadCtBox(code, u'.').value == C)
        return code;
    // Both separators read alike; the list writes the locale's.
    std::u16string text(TrimBlanks(typed));
    std::replace(text.begin(), text.end(), u'.', separator);
    return text;
}

// A given resistor's text for the candidates: the fewest digits in its box's unit where they read
// back as the value ("4.7" for "4k7"), else the text as typed with the targets' separator.
std::u16string resistorTextOf(std::u16string_view typed, Box box, double R, char16_t separator) {
    std::u16string text = ShortestFixedText(box == Box::RT ? R / 1000.0 : R, separator);
    if (ReadResistorBox(box, text, separator).value == R)
        return text;
    text = TrimBlanks(typed);
    std::replace(text.begin(), text.end(), u'.', separator);
    return text;
}

double corner(double x, PercentTolerance t, bool above) {
    return above ? x * (1.0 + t.plus / 100.0) : x * (1.0 - t.minus / 100.0);
}

// The dead times of CT and RD at their least and at their most.
ValueRange deadTimesOf(double C, double RD, PercentTolerance ct, PercentTolerance resistors,
                       const DesignModel &model = {}) {
    return {model.deadTime(corner(C, ct, false), corner(RD, resistors, false)),
            model.deadTime(corner(C, ct, true), corner(RD, resistors, true))};
}

// The corners as the search weighs them, in plain arithmetic: CornersOf's values but for the
// last place, which the ranking's ties allow for.
Corners searchCorners(double C, double R, double RD, PercentTolerance ct,
                      PercentTolerance resistors, const DesignModel &model) {
    const ValueRange deadTimes = deadTimesOf(C, RD, ct, resistors, model);
    return {model.frequency(corner(C, ct, true), corner(R, resistors, true),
                            corner(RD, resistors, true)),
            model.frequency(corner(C, ct, false), corner(R, resistors, false),
                            corner(RD, resistors, false)),
            deadTimes.low, deadTimes.high};
}

// Whether a corner's frequency lies beyond the datasheet's range.
bool outsideRange(const Corners &corners) {
    return !WithinRange(corners.lowFrequency, frequencyRange) ||
           !WithinRange(corners.highFrequency, frequencyRange);
}

// One CT and one RD: their dead time, which no RT changes (with AtLeast, the shortest).
struct Pair {
    std::size_t ct, rd;
    double d;
};

// One key of a ranking, and the size it is as exact as: values within a few units in the last
// place of it are equal.
struct Key {
    double value, scale;
};

// A candidate as the ranking sees it, and where in its pair's RT list the next one lies.
struct Ranked {
    Key first, second;
    double C, R, RD;
    std::size_t ct, rt, rd;
    int step; // -1 towards smaller RT (higher f), +1 towards larger RT
};

bool rankedBefore(const Ranked &a, const Ranked &b) {
    if (!nearlyEqual(a.first.value, b.first.value, std::max(a.first.scale, b.first.scale)))
        return a.first.value < b.first.value;
    if (!nearlyEqual(a.second.value, b.second.value, std::max(a.second.scale, b.second.scale)))
        return a.second.value < b.second.value;
    return std::tie(a.C, a.R, a.RD) < std::tie(b.C, b.R, b.RD);
}

// What a search ranks by. Errors |f - f*| / f* are as exact as f / f*, 1 + error; distances
// |d - d*| and dead times as d.
enum class Ranking {
    Error,            // the frequency error, then the distance to the dead time
    LongestFirst,     // the longest dead time, then the worst error, within the bound
    WorstErrorWithin, // the worst error, then the longest dead time, within the bound
    WorstError,       // the worst error, then the longest dead time
};

// The rankings of the rows that pass the sign-off: within the bound, every corner in range.
bool meetsBoth(Ranking ranking) {
    return ranking == Ranking::LongestFirst || ranking == Ranking::WorstErrorWithin;
}

struct Search {
    const DesignParts &parts;
    const DesignTargets &targets;
    double f; // the oscillator's target
    Ranking ranking;
    // The best of the candidates met at the walks' ends whose frequency lies beyond the range.
    std::optional<Ranked> closestBeyond;
    DesignModel model;
    // Whether any walk began with a candidate above the target, or at or below it.
    bool anyAbove = false, anyBelow = false;

    [[nodiscard]] double nominal(const DesignPart &ct, double R, const DesignPart &rd) const {
        const double k = model.calibration.frequency;
        if (targets.formula == DesignFormula::Datasheet)
            return k * DatasheetFrequency(ct.value, R, rd.value);
        return k * timingOf(ct.value, R, rd.weighted).f;
    }
    [[nodiscard]] Corners corners(const DesignPart &ct, double R, const DesignPart &rd) const {
        return searchCorners(ct.value, R, rd.value, targets.ctTolerance, targets.resistorTolerance,
                             model);
    }
    [[nodiscard]] bool withinBound(double worst) const {
        const double bound = targets.maxFrequencyError / 100.0;
        return worst <= bound || nearlyEqual(worst, bound, 1.0 + worst);
    }

    // Whether the walks of a pair start above an RT: for the frequency error, where the
    // frequency lies above the target; for the worst error, where the middle of the corners
    // does, since the worst error falls with RT while the highest frequency sets it and grows
    // once the lowest does.
    [[nodiscard]] bool above(const DesignPart &ct, double R, const DesignPart &rd) const {
        if (ranking == Ranking::Error)
            return nominal(ct, R, rd) > f;
        const Corners c = corners(ct, R, rd);
        return (c.lowFrequency + c.highFrequency) / 2.0 > f;
    }

    // The candidate of a pair and an RT, unless its frequency leaves the datasheet's range, its
    // worst error the bound, or the RT is beyond the list's ends (an index below 0 wraps beyond
    // the end). Along a walk each only grows, so the walk ends there.
    [[nodiscard]] std::optional<Ranked> ranked(const Pair &pair, std::size_t rt, int step) {
        if (rt >= parts.rt.size())
            return std::nullopt;
        const DesignPart &ct = parts.ct[pair.ct];
        const DesignPart &rd = parts.rd[pair.rd];
        const double R = parts.rt[rt].value;
        const double frequency = nominal(ct, R, rd);
        Ranked candidate{{}, {}, ct.value, R, rd.value, pair.ct, rt, pair.rd, step};
        if (ranking == Ranking::Error) {
            const double error = std::fabs(frequency - f) / f;
            const double d = model.calibration.deadTime * DeadTime(ct.value, rd.weighted);
            candidate.first = {error, 1.0 + error};
            candidate.second = {std::fabs(d - targets.deadTime), d};
        } else {
            const Corners c = corners(ct, R, rd);
            const double worst = WorstError(c, f);
            const Key longest{c.longestDeadTime, c.longestDeadTime}, error{worst, 1.0 + worst};
            // A row that leaves the bound or the range at a corner does not pass; along a walk
            // it only leaves them further.
            if (meetsBoth(ranking) && (!withinBound(worst) || outsideRange(c)))
                return std::nullopt;
            candidate.first = ranking == Ranking::LongestFirst ? longest : error;
            candidate.second = ranking == Ranking::LongestFirst ? error : longest;
        }
        if (WithinRange(frequency, frequencyRange))
            return candidate;
        if (!closestBeyond || rankedBefore(candidate, *closestBeyond))
            closestBeyond = candidate;
        return std::nullopt;
    }

    // The first `count` candidates of the pairs. For each pair the key grows as RT walks away
    // from where the walks start on either side, as far as the frequency stays within its
    // range: the walks are merged, taking each next RT only when the one before it is taken.
    [[nodiscard]] std::vector<Ranked> best(const std::vector<Pair> &pairs, int count) {
        const auto later = [](const Ranked &a, const Ranked &b) { return rankedBefore(b, a); };
        std::priority_queue<Ranked, std::vector<Ranked>, decltype(later)> queue(later);
        const auto push = [&queue](std::optional<Ranked> candidate) {
            if (candidate)
                queue.push(*candidate);
            return candidate.has_value();
        };
        for (const Pair &pair : pairs) {
            const DesignPart &ct = parts.ct[pair.ct];
            const DesignPart &rd = parts.rd[pair.rd];
            const auto split =
                std::partition_point(parts.rt.begin(), parts.rt.end(),
                                     [&](const DesignPart &rt) { return above(ct, rt.value, rd); });
            const auto first = static_cast<std::size_t>(split - parts.rt.begin());
            anyAbove = push(ranked(pair, first - 1, -1)) || anyAbove;
            anyBelow = push(ranked(pair, first, +1)) || anyBelow;
        }
        std::vector<Ranked> taken;
        while (!queue.empty() && taken.size() < static_cast<std::size_t>(count)) {
            const Ranked top = queue.top();
            queue.pop();
            taken.push_back(top);
            push(ranked({top.ct, top.rd, 0.0}, top.rt + static_cast<std::size_t>(top.step),
                        top.step));
        }
        return taken;
    }
};

std::vector<Pair> allPairs(const DesignParts &parts, const DesignModel &model) {
    std::vector<Pair> pairs;
    pairs.reserve(parts.ct.size() * parts.rd.size());
    const double k = model.calibration.deadTime;
    for (std::size_t ct = 0; ct < parts.ct.size(); ++ct)
        for (std::size_t rd = 0; rd < parts.rd.size(); ++rd)
            pairs.push_back({ct, rd, k * DeadTime(parts.ct[ct].value, parts.rd[rd].weighted)});
    return pairs;
}

std::vector<Pair> pairsWithin(const std::vector<Pair> &pairs, double centre, double deviation) {
    const double low = centre * (1.0 - deviation / 100.0);
    const double high = centre * (1.0 + deviation / 100.0);
    std::vector<Pair> chosen;
    std::copy_if(pairs.begin(), pairs.end(), std::back_inserter(chosen), [&](const Pair &pair) {
        return !clearlyBelow(pair.d, low) && !clearlyBelow(high, pair.d);
    });
    return chosen;
}

// The pairs whose dead time lies within the deviation of the target, or where none does,
// within the deviation of the dead time nearest to it, which the result then names.
std::vector<Pair> pairsToSearch(const DesignParts &parts, const DesignTargets &targets,
                                const DesignModel &model, DesignResult &result) {
    const std::vector<Pair> pairs = allPairs(parts, model);
    std::vector<Pair> chosen = pairsWithin(pairs, targets.deadTime, targets.deviation);
    if (!chosen.empty())
        return chosen;
    const auto nearest =
        std::min_element(pairs.begin(), pairs.end(), [&](const Pair &a, const Pair &b) {
            return clearlyBelow(std::fabs(a.d - targets.deadTime),
                                std::fabs(b.d - targets.deadTime));
        });
    result.noneWithinDeadTime = true;
    result.nearestDeadTime = nearest->d;
    return pairsWithin(pairs, nearest->d, targets.deviation);
}

// The pairs whose shortest dead time within the tolerances reaches the floor; where none
// does, the refusal, with the longest of them.
std::vector<Pair> pairsReaching(const DesignParts &parts, const DesignTargets &targets,
                                const DesignModel &model, DesignResult &result) {
    std::vector<Pair> chosen;
    double longest = 0.0;
    for (std::size_t ct = 0; ct < parts.ct.size(); ++ct)
        for (std::size_t rd = 0; rd < parts.rd.size(); ++rd) {
            const double shortest = deadTimesOf(parts.ct[ct].value, parts.rd[rd].value,
                                                targets.ctTolerance, targets.resistorTolerance,
                                                model)
                                        .low;
            longest = std::max(longest, shortest);
            if (!clearlyBelow(shortest, targets.deadTime))
                chosen.push_back({ct, rd, shortest});
        }
    if (chosen.empty()) {
        result.refusal = DesignRefusal::DeadTimeUnreachable;
        result.high = longest;
    }
    return chosen;
}

// The formula a row is not ranked by.
DesignFormula otherFormula(DesignFormula formula) {
    return formula == DesignFormula::Program ? DesignFormula::Datasheet : DesignFormula::Program;
}

// The row's values that follow from its frequency and dead time, by the model: the ranked
// frequency, its error, each output's frequency, the duty limit, the corners and the marks.
// The nominal values are the calculator's, as it shows them and its hints write them, times the
// board's factors; the corners are computed from the parts' decimals.
void rankedValuesOf(DesignCandidate &c, double f, const DesignTargets &targets,
                    const DesignModel &model) {
    const bool calibrated = targets.board.has_value();
    c.rankedFrequency = targets.formula == DesignFormula::Datasheet
                            ? model.calibration.frequency * c.datasheetFrequency
                            : model.frequency(c.capacitance, c.timingResistance,
                                              c.dischargeResistance);
    c.deadTime = model.deadTime(c.capacitance, c.dischargeResistance);
    c.frequencyError = (c.rankedFrequency - f) / f;
    c.outputFrequency = OutputFrequency(c.rankedFrequency);
    c.maxDuty = MaxDuty(c.rankedFrequency, c.deadTime);
    c.corners = CornersOf(c.capacitance, c.timingResistance, c.dischargeResistance,
                          targets.ctTolerance, targets.resistorTolerance, model);
    c.worstError = WorstError(c.corners, f);
    c.cornersOutsideRange = outsideRange(c.corners);
    // The formulas' disagreement, which a board's measurement settles.
    const DesignFormula other = otherFormula(targets.formula);
    const double otherFrequency =
        FrequencyBy(other, c.capacitance, c.timingResistance, c.dischargeResistance);
    c.datasheetOutside = !calibrated && (clearlyBelow(otherFrequency, c.corners.lowFrequency) ||
                                         clearlyBelow(c.corners.highFrequency, otherFrequency));
    c.otherOutsideRange = !calibrated && !WithinRange(otherFrequency, frequencyRange);
    c.datasheetRanked = targets.formula == DesignFormula::Datasheet;
}

DesignCandidate candidateOf(const DesignParts &parts, const Ranked &ranked, double f,
                            const DesignTargets &targets, const DesignModel &model) {
    const char16_t separator = targets.decimalSeparator;
    DesignCandidate candidate;
    candidate.ct = parts.ct[ranked.ct].text;
    candidate.rt = parts.rt[ranked.rt].text;
    candidate.rd = parts.rd[ranked.rd].text;
    const OscillatorSteps steps =
        RunOscillatorSteps(candidate.ct, candidate.rt, candidate.rd, separator);
    const OscillatorDisplay shown = DisplayOf(steps, separator);
    candidate.frequencyText = shown.frequency;
    candidate.deadTimeText = shown.deadTime;
    const Circuit circuit = DescribeCircuit(steps);
    candidate.capacitance = circuit.steps.ct.value;
    candidate.timingResistance = circuit.steps.rt.value;
    candidate.dischargeResistance = circuit.steps.rd.value;
    candidate.frequency = circuit.steps.frequency;
    candidate.datasheetFrequency = circuit.datasheetFrequency;
    rankedValuesOf(candidate, f, targets, model);
    return candidate;
}

// The targets' own faults, before any part is looked at.
DesignResult refusalOfTargets(const DesignTargets &targets, double f) {
    const double perTarget = targets.frequencyOf == FrequencyTarget::EachOutput ? 2.0 : 1.0;
    const bool atLeast = targets.deadTimeMode == DeadTimeMode::AtLeast;
    DesignResult result;
    if (!WithinRange(f, frequencyRange)) {
        result.refusal = DesignRefusal::FrequencyOutOfRange;
        result.low = frequencyRange.low / perTarget;
        result.high = frequencyRange.high / perTarget;
    } else if (!(targets.deadTime >= 0.0)) {
        result.refusal = DesignRefusal::DeadTimeNegative;
    } else if (targets.deadTime >= 1.0 / f) {
        result.refusal = DesignRefusal::DeadTimeTooLong;
        result.high = 1.0 / f;
    } else if (!atLeast && (!(targets.deviation >= 0.0) || !std::isfinite(targets.deviation))) {
        result.refusal = DesignRefusal::DeviationOutOfRange;
    } else if (atLeast &&
               (!(targets.maxFrequencyError >= 0.0) || !std::isfinite(targets.maxFrequencyError))) {
        result.refusal = DesignRefusal::MaxErrorOutOfRange;
    } else if (!TakesTolerance(targets.ctTolerance) || !TakesTolerance(targets.resistorTolerance)) {
        result.refusal = DesignRefusal::ToleranceOutOfRange;
    } else if (targets.trim && !TakesTolerance({targets.trimTolerance, targets.trimTolerance})) {
        result.refusal = DesignRefusal::TrimToleranceOutOfRange;
    } else if (targets.count < 1 || targets.count > MaxDesignCount) {
        result.refusal = DesignRefusal::CountOutOfRange;
        result.low = 1;
        result.high = MaxDesignCount;
    }
    return result;
}

// The parts a box's list gives, in place of the series': each read as the box reads it and
// within the datasheet's range, smallest first, each value once.
struct GivenList {
    Box box;
    const std::u16string &list;
    std::vector<DesignPart> &parts;
    DesignRefusal unreadable, outOfRange, empty, tooLong;
    Range range;
};

DesignResult takeGiven(const GivenList &given, char16_t separator) {
    DesignResult result;
    const std::vector<std::u16string> texts = SplitPartList(given.list);
    if (texts.empty()) {
        // A blank list is none given; one of separators alone asks for nothing.
        if (!TrimBlanks(given.list).empty())
            result.refusal = given.empty;
        return result;
    }
    if (texts.size() > MaxGivenParts) {
        result.refusal = given.tooLong;
        result.low = static_cast<double>(texts.size());
        result.high = static_cast<double>(MaxGivenParts);
        return result;
    }
    std::vector<DesignPart> taken;
    for (const std::u16string &text : texts) {
        const BoxReading reading = given.box == Box::CT
                                       ? ReadCtBox(text, separator)
                                       : ReadResistorBox(given.box, text, separator);
        result.refusedPart = text;
        if (reading.fault() != Fault::None) {
            result.refusal = given.unreadable;
            return result;
        }
        const double value = reading.value;
        if (!WithinRange(value, given.range)) {
            result.refusal = given.outOfRange;
            result.low = given.range.low;
            result.high = given.range.high;
            return result;
        }
        if (given.box == Box::CT)
            taken.push_back({ctTextOf(text, value, separator), value, 0.0});
        else
            taken.push_back({resistorTextOf(text, given.box, value, separator), value,
                             given.box == Box::RD ? WeightedDischarge(value) : 0.0});
    }
    const auto byValue = [](const DesignPart &a, const DesignPart &b) { return a.value < b.value; };
    const auto sameValue = [](const DesignPart &a, const DesignPart &b) {
        return a.value == b.value;
    };
    std::stable_sort(taken.begin(), taken.end(), byValue);
    taken.erase(std::unique(taken.begin(), taken.end(), sameValue), taken.end());
    given.parts = std::move(taken);
    return {};
}

// The lists of a search: the series', or for each box the parts the designer has.
DesignResult takeGivenParts(const DesignTargets &targets, DesignParts &parts) {
    using R = DesignRefusal;
    const GivenList lists[] = {
        {Box::CT, targets.fixedCt, parts.ct, R::CtUnreadable, R::CtOutOfRange, R::CtListEmpty,
         R::CtListTooLong, ctRange},
        {Box::RT, targets.fixedRt, parts.rt, R::RtUnreadable, R::RtOutOfRange, R::RtListEmpty,
         R::RtListTooLong, rtRange},
        {Box::RD, targets.fixedRd, parts.rd, R::RdUnreadable, R::RdOutOfRange, R::RdListEmpty,
         R::RdListTooLong, rdRange},
    };
    for (const GivenList &given : lists)
        if (DesignResult result = takeGiven(given, targets.decimalSeparator);
            result.refusal != DesignRefusal::None)
            return result;
    return {};
}

// The frequencies the parts reach: the smallest RT and RD give the highest, the largest RT
// and RD the lowest.
ValueRange reachedFrequencies(const DesignParts &parts, DesignFormula formula) {
    ValueRange range{std::numeric_limits<double>::infinity(), 0.0};
    for (const DesignPart &ct : parts.ct) {
        range.high = std::max(range.high, FrequencyBy(formula, ct.value, parts.rt.front().value,
                                                      parts.rd.front().value));
        range.low = std::min(range.low, FrequencyBy(formula, ct.value, parts.rt.back().value,
                                                    parts.rd.back().value));
    }
    return range;
}

// Whether the designer gave every box one part: the answer is then that one circuit.
bool onePartEach(const DesignParts &parts, const DesignTargets &targets) {
    return !TrimBlanks(targets.fixedCt).empty() && !TrimBlanks(targets.fixedRt).empty() &&
           !TrimBlanks(targets.fixedRd).empty() && parts.ct.size() == 1 && parts.rt.size() == 1 &&
           parts.rd.size() == 1;
}

// The best candidates of the parts for the targets, as the mode ranks them.
std::vector<Ranked> bestOf(Search &search, const DesignTargets &targets, DesignResult &result) {
    if (targets.deadTimeMode == DeadTimeMode::Target)
        return search.best(pairsToSearch(search.parts, targets, search.model, result),
                           targets.count);
    const std::vector<Pair> pairs = pairsReaching(search.parts, targets, search.model, result);
    // The one circuit given is the answer even where it misses the floor: its verdict says so.
    if (result.refusal == DesignRefusal::DeadTimeUnreachable &&
        onePartEach(search.parts, targets)) {
        result.refusal = DesignRefusal::None;
        search.ranking = Ranking::WorstError;
        return search.best(allPairs(search.parts, search.model), targets.count);
    }
    if (result.refusal != DesignRefusal::None)
        return {};
    search.ranking = targets.rank == SignOffRank::Frequency ? Ranking::WorstErrorWithin
                                                            : Ranking::LongestFirst;
    std::vector<Ranked> best = search.best(pairs, targets.count);
    if (!best.empty())
        return best;
    result.noneMeetsBoth = true;
    search.ranking = Ranking::WorstError;
    search.closestBeyond.reset();
    return search.best(pairs, targets.count);
}

bool anyPartGiven(const DesignTargets &targets) {
    return !TrimBlanks(targets.fixedCt).empty() || !TrimBlanks(targets.fixedRt).empty() ||
           !TrimBlanks(targets.fixedRd).empty();
}

Verdict verdictOf(const DesignCandidate &c, const DesignTargets &targets) {
    Verdict verdict;
    const double bound = targets.maxFrequencyError / 100.0;
    verdict.deadTimeMargin = c.corners.shortestDeadTime - targets.deadTime;
    verdict.frequencyMargin = bound - c.worstError;
    verdict.deadTimeShort = clearlyBelow(c.corners.shortestDeadTime, targets.deadTime);
    verdict.frequencyOff =
        c.worstError > bound && !nearlyEqual(c.worstError, bound, 1.0 + c.worstError);
    verdict.outsideRange = c.cornersOutsideRange;
    verdict.meets = !verdict.deadTimeShort && !verdict.frequencyOff && !verdict.outsideRange;
    return verdict;
}

// --- The trimmer: RT as a fixed resistor R and a trimmer P in series. ---

// The RT that gives the frequency f exactly by a formula and its factor, for C and RD.
double neededRt(DesignFormula formula, double k, double f, double C, double RD) {
    const bool datasheet = formula == DesignFormula::Datasheet;
    const double a = datasheet ? DatasheetTimingWeight : TimingWeight;
    const double b = datasheet ? DatasheetDischargeWeight : DischargeWeight;
    return (k / (f * C) - b * RD) / a;
}

// The formulas a trimmer must cover the target under, with their factors: both, or the
// calibrated one alone when a board was measured.
std::vector<DesignModel> trimModels(const DesignTargets &targets, const DesignModel &model) {
    if (targets.board)
        return {model};
    return {DesignModel(DesignFormula::Program), DesignModel(DesignFormula::Datasheet)};
}

// The least and the most RT the target needs at the corners of CT and RD, over the formulas.
ValueRange neededRts(double C, double RD, double f, const DesignTargets &targets,
                     const std::vector<DesignModel> &models) {
    ValueRange needed{std::numeric_limits<double>::infinity(),
                      -std::numeric_limits<double>::infinity()};
    for (const DesignModel &m : models) {
        const double k = m.calibration.frequency;
        needed.low = std::min(needed.low,
                              neededRt(m.formula, k, f, corner(C, targets.ctTolerance, true),
                                       corner(RD, targets.resistorTolerance, true)));
        needed.high = std::max(needed.high,
                               neededRt(m.formula, k, f, corner(C, targets.ctTolerance, false),
                                        corner(RD, targets.resistorTolerance, false)));
    }
    return needed;
}

// Whether R and a trimmer P cover the needed RTs at every corner of R and P, and keep RT
// within the datasheet's range at every setting.
bool covers(double R, double P, ValueRange needed, const DesignTargets &targets) {
    const PercentTolerance trim{targets.trimTolerance, targets.trimTolerance};
    const double lowR = corner(R, targets.resistorTolerance, false);
    const double highR = corner(R, targets.resistorTolerance, true);
    return !clearlyBelow(needed.low, highR) &&
           !clearlyBelow(lowR + corner(P, trim, false), needed.high) &&
           !clearlyBelow(lowR, rtRange.low) &&
           !clearlyBelow(rtRange.high, highR + corner(P, trim, true));
}

// The trimmer's rows, best first: the smallest trimmer, then the dead time as its mode ranks
// (nearest the target, or the least longest), then the smaller parts. Each step of trimmer is
// searched only while the smaller ones give too few rows.
std::vector<Ranked> trimmedBest(const DesignParts &parts, const std::vector<Pair> &pairs,
                                double f, const DesignTargets &targets, const DesignModel &model) {
    const std::vector<DesignModel> models = trimModels(targets, model);
    const bool atLeast = targets.deadTimeMode == DeadTimeMode::AtLeast;
    std::vector<Ranked> rows;
    for (std::size_t step = 0; step < TrimmerSteps.size(); ++step) {
        const double P = TrimmerSteps[step];
        for (const Pair &pair : pairs) {
            const DesignPart &ct = parts.ct[pair.ct];
            const DesignPart &rd = parts.rd[pair.rd];
            const ValueRange needed = neededRts(ct.value, rd.value, f, targets, models);
            // R may lie from where R + P at its least reaches the most needed to where R at
            // its most is the least needed: a walk from the first R that can.
            const double lowest = (needed.high - P) / corner(1.0, targets.resistorTolerance, false);
            const auto first = std::lower_bound(
                parts.rt.begin(), parts.rt.end(), lowest * (1.0 - 1e-9),
                [](const DesignPart &rt, double value) { return rt.value < value; });
            for (auto rt = first; rt != parts.rt.end(); ++rt) {
                if (clearlyBelow(needed.low, corner(rt->value, targets.resistorTolerance, true)))
                    break;
                if (!covers(rt->value, P, needed, targets))
                    continue;
                const double d = atLeast ? deadTimesOf(ct.value, rd.value, targets.ctTolerance,
                                                       targets.resistorTolerance, model)
                                               .high
                                         : pair.d;
                const double key = atLeast ? d : std::fabs(d - targets.deadTime);
                const auto index = static_cast<std::size_t>(rt - parts.rt.begin());
                rows.push_back({{static_cast<double>(step), 1.0},
                                {key, std::max(d, targets.deadTime)},
                                ct.value, rt->value, rd.value, pair.ct, index, pair.rd, 0});
            }
        }
        if (rows.size() >= static_cast<std::size_t>(targets.count))
            break;
    }
    const auto count = std::min(rows.size(), static_cast<std::size_t>(targets.count));
    std::partial_sort(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(count), rows.end(),
                      rankedBefore);
    rows.resize(count);
    return rows;
}

// A trimmer's row: RT is the fixed resistor, the values those of R and the trimmer set for the
// target by the ranked formula; the corners are where the trimmer's ends reach at worst.
DesignCandidate trimmedCandidateOf(const DesignParts &parts, const Ranked &row, double f,
                                   const DesignTargets &targets, const DesignModel &model) {
    const double P = TrimmerSteps[static_cast<std::size_t>(row.first.value)];
    const double C = row.C, R = row.R, RD = row.RD;
    const auto kOf = [&](DesignFormula formula) {
        return formula == targets.formula ? model.calibration.frequency : 1.0;
    };
    const double program =
        neededRt(DesignFormula::Program, kOf(DesignFormula::Program), f, C, RD) - R;
    const double datasheet =
        neededRt(DesignFormula::Datasheet, kOf(DesignFormula::Datasheet), f, C, RD) - R;
    const double set = R + (targets.formula == DesignFormula::Program ? program : datasheet);
    const char16_t separator = targets.decimalSeparator;
    DesignCandidate c;
    c.ct = parts.ct[row.ct].text;
    c.rt = parts.rt[row.rt].text;
    c.rd = parts.rd[row.rd].text;
    const OscillatorSteps steps =
        RunOscillatorSteps(c.ct, SixDigits(set / 1000.0, separator), c.rd, separator);
    const OscillatorDisplay shown = DisplayOf(steps, separator);
    c.frequencyText = shown.frequency;
    c.deadTimeText = shown.deadTime;
    c.capacitance = C;
    c.timingResistance = set;
    c.dischargeResistance = RD;
    c.frequency = steps.frequency;
    c.datasheetFrequency = DatasheetFrequency(C, set, RD);
    c.rankedFrequency = model.frequency(C, set, RD);
    c.deadTime = model.deadTime(C, RD);
    c.frequencyError = 0.0; // the trimmer sets it
    c.outputFrequency = OutputFrequency(c.rankedFrequency);
    c.maxDuty = MaxDuty(c.rankedFrequency, c.deadTime);
    const PercentTolerance trim{targets.trimTolerance, targets.trimTolerance};
    const PercentTolerance &ct = targets.ctTolerance, &resistors = targets.resistorTolerance;
    const Corners nominal = CornersOf(C, R, RD, ct, resistors, model);
    c.corners = {model.frequency(corner(C, ct, true),
                                 corner(R, resistors, true) + corner(P, trim, true),
                                 corner(RD, resistors, true)),
                 model.frequency(corner(C, ct, false), corner(R, resistors, false),
                                 corner(RD, resistors, false)),
                 nominal.shortestDeadTime, nominal.longestDeadTime};
    c.worstError = 0.0;
    c.cornersOutsideRange = outsideRange(c.corners);
    c.datasheetRanked = targets.formula == DesignFormula::Datasheet;
    c.trimmer = P;
    c.programSetting = program;
    c.datasheetSetting = datasheet;
    return c;
}

// The trimmer's list: the pairs the dead time's mode takes, each with the R and P that cover.
void trimmedDesign(const DesignParts &parts, double f, const DesignTargets &targets,
                   const DesignModel &model, DesignResult &result) {
    const std::vector<Pair> pairs =
        targets.deadTimeMode == DeadTimeMode::AtLeast
            ? pairsReaching(parts, targets, model, result)
            : pairsToSearch(parts, targets, model, result);
    if (result.refusal != DesignRefusal::None)
        return;
    const std::vector<Ranked> rows = trimmedBest(parts, pairs, f, targets, model);
    if (rows.empty()) {
        result.refusal = DesignRefusal::NoTrimmerCovers;
        return;
    }
    for (const Ranked &row : rows) {
        result.candidates.push_back(trimmedCandidateOf(parts, row, f, targets, model));
        result.cornersOutsideCount += result.candidates.back().cornersOutsideRange ? 1 : 0;
    }
}

} // namespace

DesignParts PartsOf(CapacitorSeries capacitors, ResistorSeries resistors,
                    char16_t decimalSeparator) {
    DesignParts parts;
    parts.ct = capacitorParts(capacitors);
    parts.rt = resistorParts(resistors, Box::RT, rtRange.low, rtRange.high, decimalSeparator);
    parts.rd = resistorParts(resistors, Box::RD, SmallestDischargeResistor, rdRange.high,
                             decimalSeparator);
    parts.rd.insert(parts.rd.begin(), wireLink());
    return parts;
}

namespace {

// The rows of the search and the lines' facts about them.
void searchedDesign(const DesignParts &parts, double f, const DesignTargets &targets,
                    const DesignModel &model, DesignResult &result) {
    Search search{parts, targets, f, Ranking::Error, std::nullopt, model};
    std::vector<Ranked> best = bestOf(search, targets, result);
    if (result.refusal != DesignRefusal::None)
        return;
    // The parts given, one each, are the answer even beyond the datasheet's range.
    const bool one = onePartEach(parts, targets);
    if (best.empty() && one && search.closestBeyond)
        best.push_back(*search.closestBeyond);
    if (best.empty()) { // only where the parts given are few
        result.refusal = DesignRefusal::NothingInRange;
        result.low = frequencyRange.low;
        result.high = frequencyRange.high;
        return;
    }
    for (const Ranked &ranked : best) {
        result.candidates.push_back(candidateOf(parts, ranked, f, targets, model));
        const DesignCandidate &c = result.candidates.back();
        result.datasheetOutsideCount += c.datasheetOutside ? 1 : 0;
        result.cornersOutsideCount += c.cornersOutsideRange ? 1 : 0;
        result.otherOutsideCount += c.otherOutsideRange ? 1 : 0;
    }
    // Nothing in the list is close: the best misses the target by more than its parts'
    // tolerances can make up.
    const DesignCandidate &first = result.candidates.front();
    if (targets.deadTimeMode == DeadTimeMode::Target) {
        result.farFromTarget =
            f < first.corners.lowFrequency || f > first.corners.highFrequency;
        result.bestIsFarthest = first.frequencyError < 0 ? !search.anyAbove : !search.anyBelow;
    }
    if (one && targets.deadTimeMode == DeadTimeMode::AtLeast)
        result.verdict = verdictOf(first, targets);
    if (search.closestBeyond && !one && rankedBefore(*search.closestBeyond, best.front())) {
        const DesignCandidate left = candidateOf(parts, *search.closestBeyond, f, targets, model);
        result.closerLeftOut =
            LeftOutCandidate{left.ct, left.rt, left.rd, left.rankedFrequency, left.frequencyError};
    }
}

} // namespace

DesignResult DesignOscillator(const DesignTargets &targets) {
    const double perTarget = targets.frequencyOf == FrequencyTarget::EachOutput ? 2.0 : 1.0;
    const double f = targets.frequency * perTarget;
    DesignResult result = refusalOfTargets(targets, f);
    if (result.refusal != DesignRefusal::None)
        return result;
    DesignModel model(targets.formula);
    if (targets.board) {
        const CalibrationReading reading = CalibrationOf(*targets.board, targets.formula,
                                                         targets.frequencyOf,
                                                         targets.decimalSeparator);
        result.calibration = reading.factors;
        if (reading.refusal != DesignRefusal::None) {
            result.refusal = reading.refusal;
            return result;
        }
        model.calibration = reading.factors;
    }
    DesignParts parts =
        PartsOf(targets.capacitorSeries, targets.resistorSeries, targets.decimalSeparator);
    if (DesignResult given = takeGivenParts(targets, parts);
        given.refusal != DesignRefusal::None)
        return given;
    // Parts one has are never refused for the frequency they miss: their rows say it.
    if (const ValueRange reached = reachedFrequencies(parts, targets.formula);
        !anyPartGiven(targets) && !targets.board && (f < reached.low || f > reached.high)) {
        result.refusal = DesignRefusal::FrequencyUnreachable;
        result.low = reached.low / perTarget;
        result.high = reached.high / perTarget;
        return result;
    }
    result.oscillatorFrequency = f;
    if (targets.trim)
        trimmedDesign(parts, f, targets, model, result);
    else
        searchedDesign(parts, f, targets, model, result);
    return result;
}

bool TakesTolerance(PercentTolerance tolerance) {
    return tolerance.minus >= 0.0 && tolerance.minus < 100.0 && tolerance.plus >= 0.0 &&
           std::isfinite(tolerance.plus);
}

double FrequencyBy(DesignFormula formula, double C, double R, double RD) {
    if (formula == DesignFormula::Datasheet)
        return DatasheetFrequency(C, R, RD);
    return timingOf(C, R, WeightedDischarge(RD)).f;
}

double DesignModel::frequency(double C, double R, double RD) const {
    return calibration.frequency * FrequencyBy(formula, C, R, RD);
}

double DesignModel::deadTime(double C, double RD) const {
    return calibration.deadTime * DeadTime(C, WeightedDischarge(RD));
}

CalibrationReading CalibrationOf(const BoardMeasurement &board, DesignFormula formula,
                                 FrequencyTarget frequencyOf, char16_t decimalSeparator) {
    using R = DesignRefusal;
    CalibrationReading reading;
    const BoxReading ct = ReadCtBox(board.ct, decimalSeparator);
    const BoxReading rt = ReadResistorBox(Box::RT, board.rt, decimalSeparator);
    const BoxReading rd = ReadResistorBox(Box::RD, board.rd, decimalSeparator);
    const auto fault = [](const BoxReading &part) {
        return part.fault() != Fault::None || !std::isfinite(part.value);
    };
    if (fault(ct) || !(ct.value > 0.0))
        reading.refusal = R::BoardCtUnreadable;
    else if (fault(rt) || !(rt.value > 0.0))
        reading.refusal = R::BoardRtUnreadable;
    else if (fault(rd) || !(rd.value >= 0.0))
        reading.refusal = R::BoardRdUnreadable;
    if (reading.refusal != R::None)
        return reading;
    const double perTarget = frequencyOf == FrequencyTarget::EachOutput ? 2.0 : 1.0;
    const auto within = [](double k) { return k >= LeastCalibration && k <= GreatestCalibration; };
    reading.factors.frequency =
        board.frequency * perTarget / FrequencyBy(formula, ct.value, rt.value, rd.value);
    if (!within(reading.factors.frequency)) {
        reading.refusal = R::MeasuredFrequencyOutOfRange;
        return reading;
    }
    if (board.deadTime) {
        reading.factors.deadTime = *board.deadTime / DeadTime(ct.value, WeightedDischarge(rd.value));
        if (!within(reading.factors.deadTime))
            reading.refusal = R::MeasuredDeadTimeOutOfRange;
    }
    return reading;
}

namespace {

// The decimals of a circuit's parts and of its tolerances' factors, each read once.
struct ExactCircuit {
    std::optional<ExactDecimal> C, R, RD;
};

// 1 ± t/100 as a decimal, exactly.
std::optional<ExactDecimal> exactFactor(PercentTolerance t, bool above) {
    static const ExactDecimal hundred = *ExactDecimal::Of(100.0);
    const std::optional<ExactDecimal> percent = ExactDecimal::Of(above ? t.plus : t.minus);
    if (!percent)
        return std::nullopt;
    const std::optional<ExactDecimal> factor =
        above ? hundred.plus(*percent) : hundred.minus(*percent);
    return factor ? std::optional(factor->timesPowerOfTen(-2)) : std::nullopt;
}

std::optional<ExactDecimal> times(const std::optional<ExactDecimal> &a,
                                  const std::optional<ExactDecimal> &b) {
    return a && b ? a->times(*b) : std::nullopt;
}

// C · (a · R + b · RD), the period by a formula, exactly from the decimals of the parts.
std::optional<double> exactPeriod(DesignFormula formula, const ExactDecimal &C,
                                  const ExactDecimal &R, const ExactDecimal &RD) {
    static const ExactDecimal program[] = {*ExactDecimal::Of(TimingWeight),
                                           *ExactDecimal::Of(DischargeWeight)};
    static const ExactDecimal datasheet[] = {*ExactDecimal::Of(DatasheetTimingWeight),
                                             *ExactDecimal::Of(DatasheetDischargeWeight)};
    const ExactDecimal *weights = formula == DesignFormula::Datasheet ? datasheet : program;
    const auto charge = weights[0].times(R);
    const auto discharge = weights[1].times(RD);
    const auto sum = charge && discharge ? charge->plus(*discharge) : std::nullopt;
    const auto period = sum ? sum->times(C) : std::nullopt;
    return period ? std::optional(period->value()) : std::nullopt;
}

// A corner's frequency and dead time, each value computed from the parts' decimals and
// rounded once, so that one exact value is one double whatever parts make it; the plain
// arithmetic where the digits do not fit.
struct CornerValues {
    double frequency, deadTime;
};
CornerValues cornerValues(double C, double R, double RD, const ExactCircuit &exact,
                          PercentTolerance ct, PercentTolerance resistors, bool above,
                          const DesignModel &model) {
    static const ExactDecimal weight = *ExactDecimal::Of(DischargeWeight);
    const std::optional<ExactDecimal> ctFactor = exactFactor(ct, above),
                                      rFactor = exactFactor(resistors, above);
    const auto c = times(exact.C, ctFactor), r = times(exact.R, rFactor),
               rd = times(exact.RD, rFactor);
    std::optional<double> period, deadTime;
    if (c && r && rd) {
        period = exactPeriod(model.formula, *c, *r, *rd);
        if (const auto dc = times(weight.times(*rd), c); dc)
            deadTime = dc->value();
    }
    const double frequency =
        period ? model.calibration.frequency * (1.0 / *period)
               : model.frequency(corner(C, ct, above), corner(R, resistors, above),
                                 corner(RD, resistors, above));
    return {frequency,
            deadTime ? model.calibration.deadTime * *deadTime
                     : model.deadTime(corner(C, ct, above), corner(RD, resistors, above))};
}

} // namespace

Corners CornersOf(double C, double R, double RD, PercentTolerance ct, PercentTolerance resistors,
                  const DesignModel &model) {
    // The frequency falls as any part grows, the dead time grows with CT and RD.
    const ExactCircuit exact{ExactDecimal::Of(C), ExactDecimal::Of(R), ExactDecimal::Of(RD)};
    const CornerValues low = cornerValues(C, R, RD, exact, ct, resistors, false, model);
    const CornerValues high = cornerValues(C, R, RD, exact, ct, resistors, true, model);
    return {high.frequency, low.frequency, low.deadTime, high.deadTime};
}

double WorstError(const Corners &corners, double f) {
    return std::max(std::fabs(corners.lowFrequency - f), std::fabs(corners.highFrequency - f)) / f;
}

std::optional<Spread> SpreadOf(double C, double R, double RD, PercentTolerance ct,
                               PercentTolerance resistors, const DesignModel &model) {
    if (!(C > 0.0) || !(R > 0.0) || !(RD >= 0.0) || !TakesTolerance(ct) ||
        !TakesTolerance(resistors))
        return std::nullopt;
    // The frequency falls with every part and the dead time grows with RD and CT, so their
    // extremes lie at two corners; the duty depends on RT against RD only, and is widened over
    // all eight.
    const Corners corners = CornersOf(C, R, RD, ct, resistors, model);
    if (!std::isfinite(corners.lowFrequency) || !std::isfinite(corners.highFrequency))
        return std::nullopt;
    Spread spread;
    spread.frequency = {corners.lowFrequency, corners.highFrequency};
    spread.outputFrequency = {OutputFrequency(corners.lowFrequency),
                              OutputFrequency(corners.highFrequency)};
    spread.deadTime = {corners.shortestDeadTime, corners.longestDeadTime};
    for (int bits = 0; bits < 8; ++bits) {
        const double c = corner(C, ct, (bits & 1) != 0);
        const double r = corner(R, resistors, (bits & 2) != 0);
        const double rd = corner(RD, resistors, (bits & 4) != 0);
        const double f = model.frequency(c, r, rd), d = model.deadTime(c, rd);
        if (!std::isfinite(f) || !std::isfinite(d))
            return std::nullopt;
        const double duty = MaxDuty(f, d);
        spread.maxDuty.low = bits == 0 ? duty : std::min(spread.maxDuty.low, duty);
        spread.maxDuty.high = bits == 0 ? duty : std::max(spread.maxDuty.high, duty);
    }
    return spread;
}

} // namespace korvane
