#include "calc/design/design.h"

#include "calc/circuit/chip.h"
#include "calc/design/designinput.h"
#include "calc/circuit/circuit.h"
#include "calc/circuit/steps.h"
#include "calc/numbers/capacitorcode.h"
#include "calc/numbers/chars.h"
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
ValueRange deadTimesOf(double C, double RD, PercentTolerance ct, PercentTolerance resistors) {
    return {DeadTime(corner(C, ct, false), WeightedDischarge(corner(RD, resistors, false))),
            DeadTime(corner(C, ct, true), WeightedDischarge(corner(RD, resistors, true)))};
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
    Error,        // the frequency error, then the distance to the dead time
    LongestFirst, // the longest dead time, then the worst error, within the bound
    WorstError,   // the worst error, then the longest dead time
};

struct Search {
    const DesignParts &parts;
    const DesignTargets &targets;
    double f; // the oscillator's target
    Ranking ranking;
    // The best of the candidates met at the walks' ends whose frequency lies beyond the range.
    std::optional<Ranked> closestBeyond;

    [[nodiscard]] double nominal(const DesignPart &ct, double R, const DesignPart &rd) const {
        if (targets.formula == DesignFormula::Datasheet)
            return DatasheetFrequency(ct.value, R, rd.value);
        return timingOf(ct.value, R, rd.weighted).f;
    }
    [[nodiscard]] Corners corners(const DesignPart &ct, double R, const DesignPart &rd) const {
        return CornersOf(ct.value, R, rd.value, targets.ctTolerance, targets.resistorTolerance,
                         targets.formula);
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
            const double d = DeadTime(ct.value, rd.weighted);
            candidate.first = {error, 1.0 + error};
            candidate.second = {std::fabs(d - targets.deadTime), d};
        } else {
            const Corners c = corners(ct, R, rd);
            const double worst = WorstError(c, f);
            const Key longest{c.longestDeadTime, c.longestDeadTime}, error{worst, 1.0 + worst};
            if (ranking == Ranking::LongestFirst && !withinBound(worst))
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
        };
        for (const Pair &pair : pairs) {
            const DesignPart &ct = parts.ct[pair.ct];
            const DesignPart &rd = parts.rd[pair.rd];
            const auto split =
                std::partition_point(parts.rt.begin(), parts.rt.end(),
                                     [&](const DesignPart &rt) { return above(ct, rt.value, rd); });
            const auto first = static_cast<std::size_t>(split - parts.rt.begin());
            push(ranked(pair, first - 1, -1));
            push(ranked(pair, first, +1));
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

std::vector<Pair> allPairs(const DesignParts &parts) {
    std::vector<Pair> pairs;
    pairs.reserve(parts.ct.size() * parts.rd.size());
    for (std::size_t ct = 0; ct < parts.ct.size(); ++ct)
        for (std::size_t rd = 0; rd < parts.rd.size(); ++rd)
            pairs.push_back({ct, rd, DeadTime(parts.ct[ct].value, parts.rd[rd].weighted)});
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
                                DesignResult &result) {
    const std::vector<Pair> pairs = allPairs(parts);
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
                                DesignResult &result) {
    std::vector<Pair> chosen;
    double longest = 0.0;
    for (std::size_t ct = 0; ct < parts.ct.size(); ++ct)
        for (std::size_t rd = 0; rd < parts.rd.size(); ++rd) {
            const double shortest = deadTimesOf(parts.ct[ct].value, parts.rd[rd].value,
                                                targets.ctTolerance, targets.resistorTolerance)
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

// Whether two formulas differ by more than the parts do: the datasheets' frequency outside
// what the program's gives within the tolerances.
bool datasheetOutside(const DesignCandidate &c, const DesignTargets &targets) {
    const Corners program =
        CornersOf(c.capacitance, c.timingResistance, c.dischargeResistance, targets.ctTolerance,
                  targets.resistorTolerance, DesignFormula::Program);
    return clearlyBelow(c.datasheetFrequency, program.lowFrequency) ||
           clearlyBelow(program.highFrequency, c.datasheetFrequency);
}

DesignCandidate candidateOf(const DesignParts &parts, const Ranked &ranked, double f,
                            const DesignTargets &targets) {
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
    candidate.deadTime = circuit.steps.deadTime;
    candidate.outputFrequency = circuit.outputFrequency;
    candidate.maxDuty = circuit.maxDuty;
    candidate.datasheetFrequency = circuit.datasheetFrequency;
    candidate.rankedFrequency = targets.formula == DesignFormula::Datasheet
                                    ? circuit.datasheetFrequency
                                    : circuit.steps.frequency;
    candidate.frequencyError = (candidate.rankedFrequency - f) / f;
    candidate.corners =
        CornersOf(candidate.capacitance, candidate.timingResistance, candidate.dischargeResistance,
                  targets.ctTolerance, targets.resistorTolerance, targets.formula);
    candidate.worstError = WorstError(candidate.corners, f);
    candidate.datasheetOutside = datasheetOutside(candidate, targets);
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

// The best candidates of the parts for the targets, as the mode ranks them.
std::vector<Ranked> bestOf(Search &search, const DesignTargets &targets, DesignResult &result) {
    if (targets.deadTimeMode == DeadTimeMode::Target)
        return search.best(pairsToSearch(search.parts, targets, result), targets.count);
    const std::vector<Pair> pairs = pairsReaching(search.parts, targets, result);
    if (result.refusal != DesignRefusal::None)
        return {};
    search.ranking = Ranking::LongestFirst;
    std::vector<Ranked> best = search.best(pairs, targets.count);
    if (!best.empty())
        return best;
    result.noneMeetsBoth = true;
    search.ranking = Ranking::WorstError;
    search.closestBeyond.reset();
    return search.best(pairs, targets.count);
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

DesignResult DesignOscillator(const DesignTargets &targets) {
    const double perTarget = targets.frequencyOf == FrequencyTarget::EachOutput ? 2.0 : 1.0;
    const double f = targets.frequency * perTarget;
    DesignResult result = refusalOfTargets(targets, f);
    if (result.refusal != DesignRefusal::None)
        return result;
    DesignParts parts =
        PartsOf(targets.capacitorSeries, targets.resistorSeries, targets.decimalSeparator);
    if (result = takeGivenParts(targets, parts); result.refusal != DesignRefusal::None)
        return result;
    if (const ValueRange reached = reachedFrequencies(parts, targets.formula);
        f < reached.low || f > reached.high) {
        result.refusal = DesignRefusal::FrequencyUnreachable;
        result.low = reached.low / perTarget;
        result.high = reached.high / perTarget;
        return result;
    }
    result.oscillatorFrequency = f;
    Search search{parts, targets, f, Ranking::Error, std::nullopt};
    const std::vector<Ranked> best = bestOf(search, targets, result);
    if (result.refusal != DesignRefusal::None)
        return result;
    if (best.empty()) { // only where the parts given are few
        result.refusal = DesignRefusal::NothingInRange;
        result.low = frequencyRange.low;
        result.high = frequencyRange.high;
        return result;
    }
    for (const Ranked &ranked : best) {
        result.candidates.push_back(candidateOf(parts, ranked, f, targets));
        result.datasheetOutsideCount += result.candidates.back().datasheetOutside ? 1 : 0;
    }
    // Nothing in the list is close: the best misses the target by more than its parts'
    // tolerances can make up.
    if (!result.candidates.empty() && targets.deadTimeMode == DeadTimeMode::Target) {
        const Corners &corners = result.candidates.front().corners;
        result.farFromTarget = f < corners.lowFrequency || f > corners.highFrequency;
    }
    if (search.closestBeyond &&
        (best.empty() || rankedBefore(*search.closestBeyond, best.front()))) {
        const DesignCandidate left = candidateOf(parts, *search.closestBeyond, f, targets);
        result.closerLeftOut =
            LeftOutCandidate{left.ct, left.rt, left.rd, left.rankedFrequency, left.frequencyError};
    }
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

Corners CornersOf(double C, double R, double RD, PercentTolerance ct, PercentTolerance resistors,
                  DesignFormula formula) {
    const ValueRange deadTimes = deadTimesOf(C, RD, ct, resistors);
    return {FrequencyBy(formula, corner(C, ct, true), corner(R, resistors, true),
                        corner(RD, resistors, true)),
            FrequencyBy(formula, corner(C, ct, false), corner(R, resistors, false),
                        corner(RD, resistors, false)),
            deadTimes.low, deadTimes.high};
}

double WorstError(const Corners &corners, double f) {
    return std::max(std::fabs(corners.lowFrequency - f), std::fabs(corners.highFrequency - f)) / f;
}

std::optional<Spread> SpreadOf(double C, double R, double RD, PercentTolerance ct,
                               PercentTolerance resistors, DesignFormula formula) {
    if (!(C > 0.0) || !(R > 0.0) || !(RD >= 0.0) || !TakesTolerance(ct) ||
        !TakesTolerance(resistors))
        return std::nullopt;
    // The frequency falls with every part and the dead time grows with RD and CT, so their
    // extremes lie at two corners; the duty depends on RT against RD only, and is widened over
    // all eight.
    const Corners corners = CornersOf(C, R, RD, ct, resistors, formula);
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
        const Timing timing = timingOf(c, r, WeightedDischarge(rd));
        if (!std::isfinite(timing.f) || !std::isfinite(timing.d))
            return std::nullopt;
        const double duty = MaxDuty(timing.f, timing.d);
        spread.maxDuty.low = bits == 0 ? duty : std::min(spread.maxDuty.low, duty);
        spread.maxDuty.high = bits == 0 ? duty : std::max(spread.maxDuty.high, duty);
    }
    return spread;
}

} // namespace korvane
