#include "calc/design/design.h"

#include "calc/circuit/chip.h"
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

// One CT and one RD: their dead time, which no RT changes.
struct Pair {
    std::size_t ct, rd;
    double d;
};

// A candidate as the ranking sees it, and where in its pair's RT list the next one lies.
struct Ranked {
    double error, distance, C, R, RD;
    double d; // the dead time that distance is measured from
    std::size_t ct, rt, rd;
    int step; // -1 towards smaller RT (higher f), +1 towards larger RT
};

// Errors |f - f*| / f* are as exact as f / f*, 1 + error; distances |d - d*| as d.
bool rankedBefore(const Ranked &a, const Ranked &b) {
    if (!nearlyEqual(a.error, b.error, 1.0 + std::max(a.error, b.error)))
        return a.error < b.error;
    if (!nearlyEqual(a.distance, b.distance, std::max(a.d, b.d)))
        return a.distance < b.distance;
    return std::tie(a.C, a.R, a.RD) < std::tie(b.C, b.R, b.RD);
}

struct Search {
    const DesignParts &parts;
    double f;        // the oscillator's target
    double deadTime; // the target
    // The best of the candidates met at the walks' ends whose frequency lies beyond the range.
    std::optional<Ranked> closestBeyond;

    // The candidate of a pair and an RT, unless its frequency leaves the datasheet's range or
    // the RT is beyond the list's ends (an index below 0 wraps beyond the end).
    [[nodiscard]] std::optional<Ranked> ranked(const Pair &pair, std::size_t rt, int step) {
        if (rt >= parts.rt.size())
            return std::nullopt;
        const DesignPart &ct = parts.ct[pair.ct];
        const DesignPart &rd = parts.rd[pair.rd];
        const double R = parts.rt[rt].value;
        const Timing timing = timingOf(ct.value, R, rd.weighted);
        const Ranked candidate{.error = std::fabs(timing.f - f) / f,
                               .distance = std::fabs(timing.d - deadTime),
                               .C = ct.value,
                               .R = R,
                               .RD = rd.value,
                               .d = timing.d,
                               .ct = pair.ct,
                               .rt = rt,
                               .rd = pair.rd,
                               .step = step};
        if (WithinRange(timing.f, frequencyRange))
            return candidate;
        if (!closestBeyond || rankedBefore(candidate, *closestBeyond))
            closestBeyond = candidate;
        return std::nullopt;
    }

    // The first `count` candidates of the pairs. For each pair f falls with RT, so its
    // candidates in order are the RTs walking away from the exact one on either side, as far
    // as the frequency stays within its range: the walks are merged, taking each next RT only
    // when the one before it is taken.
    [[nodiscard]] std::vector<Ranked> best(const std::vector<Pair> &pairs, int count) {
        const auto later = [](const Ranked &a, const Ranked &b) { return rankedBefore(b, a); };
        std::priority_queue<Ranked, std::vector<Ranked>, decltype(later)> queue(later);
        const auto push = [&queue](std::optional<Ranked> candidate) {
            if (candidate)
                queue.push(*candidate);
        };
        for (const Pair &pair : pairs) {
            const DesignPart &ct = parts.ct[pair.ct];
            const double W = parts.rd[pair.rd].weighted;
            const auto above =
                std::partition_point(parts.rt.begin(), parts.rt.end(), [&](const DesignPart &rt) {
                    return timingOf(ct.value, rt.value, W).f > f;
                });
            const auto first = static_cast<std::size_t>(above - parts.rt.begin());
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
    std::vector<Pair> pairs;
    pairs.reserve(parts.ct.size() * parts.rd.size());
    for (std::size_t ct = 0; ct < parts.ct.size(); ++ct)
        for (std::size_t rd = 0; rd < parts.rd.size(); ++rd)
            pairs.push_back({ct, rd, DeadTime(parts.ct[ct].value, parts.rd[rd].weighted)});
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

DesignCandidate candidateOf(const DesignParts &parts, const Ranked &ranked, double f,
                            char16_t separator) {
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
    candidate.frequencyError = (candidate.frequency - f) / f;
    candidate.outputFrequency = circuit.outputFrequency;
    candidate.maxDuty = circuit.maxDuty;
    candidate.datasheetFrequency = circuit.datasheetFrequency;
    return candidate;
}

// Whether the target lies beyond what the best candidate's parts can give anywhere within the
// default tolerances.
bool farFrom(const DesignCandidate &best, double f) {
    const std::optional<Spread> spread =
        SpreadOf(best.capacitance, best.timingResistance, best.dischargeResistance,
                 DefaultCtTolerance, DefaultResistorTolerance);
    return spread && (f < spread->frequency.low || f > spread->frequency.high);
}

// The targets' own faults, before any part is looked at.
DesignResult refusalOfTargets(const DesignTargets &targets, double f) {
    const double perTarget = targets.frequencyOf == FrequencyTarget::EachOutput ? 2.0 : 1.0;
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
    } else if (!(targets.deviation >= 0.0) || !std::isfinite(targets.deviation)) {
        result.refusal = DesignRefusal::DeviationOutOfRange;
    } else if (targets.count < 1 || targets.count > MaxDesignCount) {
        result.refusal = DesignRefusal::CountOutOfRange;
        result.low = 1;
        result.high = MaxDesignCount;
    }
    return result;
}

// The CT list of a search: the series, or the one CT the designer has.
DesignResult takeFixedCt(const DesignTargets &targets, DesignParts &parts) {
    DesignResult result;
    const BoxReading reading = ReadCtBox(targets.fixedCt, targets.decimalSeparator);
    const double C = reading.value;
    if (reading.fault() != Fault::None) {
        result.refusal = DesignRefusal::CtUnreadable;
    } else if (!WithinRange(C, ctRange)) {
        result.refusal = DesignRefusal::CtOutOfRange;
        result.low = ctRange.low;
        result.high = ctRange.high;
    } else {
        parts.ct = {{ctTextOf(targets.fixedCt, C, targets.decimalSeparator), C, 0.0}};
    }
    return result;
}

// The frequencies the parts reach: the smallest RT and the wire link give the highest, the
// largest RT and RD the lowest.
ValueRange reachedFrequencies(const DesignParts &parts) {
    ValueRange range{std::numeric_limits<double>::infinity(), 0.0};
    for (const DesignPart &ct : parts.ct) {
        range.high = std::max(
            range.high, timingOf(ct.value, parts.rt.front().value, parts.rd.front().weighted).f);
        range.low = std::min(range.low,
                             timingOf(ct.value, parts.rt.back().value, parts.rd.back().weighted).f);
    }
    return range;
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
    const char16_t separator = targets.decimalSeparator;
    DesignParts parts = PartsOf(targets.capacitorSeries, targets.resistorSeries, separator);
    if (!targets.fixedCt.empty())
        if (result = takeFixedCt(targets, parts); result.refusal != DesignRefusal::None)
            return result;
    if (const ValueRange reached = reachedFrequencies(parts); f < reached.low || f > reached.high) {
        result.refusal = DesignRefusal::FrequencyUnreachable;
        result.low = reached.low / perTarget;
        result.high = reached.high / perTarget;
        return result;
    }
    result.oscillatorFrequency = f;
    const std::vector<Pair> chosen = pairsToSearch(parts, targets, result);
    Search search{parts, f, targets.deadTime, std::nullopt};
    const std::vector<Ranked> best = search.best(chosen, targets.count);
    for (const Ranked &ranked : best)
        result.candidates.push_back(candidateOf(parts, ranked, f, separator));
    if (!result.candidates.empty())
        result.farFromTarget = farFrom(result.candidates.front(), f);
    if (search.closestBeyond &&
        (best.empty() || rankedBefore(*search.closestBeyond, best.front()))) {
        const Ranked &beyond = *search.closestBeyond;
        const DesignCandidate left = candidateOf(parts, beyond, f, separator);
        result.closerLeftOut =
            LeftOutCandidate{left.ct, left.rt, left.rd, left.frequency, left.frequencyError};
    }
    return result;
}

bool TakesTolerance(PercentTolerance tolerance) {
    return tolerance.minus >= 0.0 && tolerance.minus < 100.0 && tolerance.plus >= 0.0 &&
           std::isfinite(tolerance.plus);
}

std::optional<Spread> SpreadOf(double C, double R, double RD, PercentTolerance ct,
                               PercentTolerance resistors) {
    if (!(C > 0.0) || !(R > 0.0) || !(RD >= 0.0) || !TakesTolerance(ct) ||
        !TakesTolerance(resistors))
        return std::nullopt;
    const auto corner = [](double x, PercentTolerance t, bool above) {
        return above ? x * (1.0 + t.plus / 100.0) : x * (1.0 - t.minus / 100.0);
    };
    Spread spread;
    const auto widen = [](ValueRange &range, double x, bool first) {
        range.low = first ? x : std::min(range.low, x);
        range.high = first ? x : std::max(range.high, x);
    };
    // Each value is monotone in each part, so its extremes lie at corners; f falls with every
    // part, while the duty depends on RT against RD only.
    for (int bits = 0; bits < 8; ++bits) {
        const double c = corner(C, ct, (bits & 1) != 0);
        const double r = corner(R, resistors, (bits & 2) != 0);
        const double rd = corner(RD, resistors, (bits & 4) != 0);
        const Timing timing = timingOf(c, r, WeightedDischarge(rd));
        if (!std::isfinite(timing.f) || !std::isfinite(timing.d))
            return std::nullopt;
        widen(spread.frequency, timing.f, bits == 0);
        widen(spread.outputFrequency, OutputFrequency(timing.f), bits == 0);
        widen(spread.deadTime, timing.d, bits == 0);
        widen(spread.maxDuty, MaxDuty(timing.f, timing.d), bits == 0);
    }
    return spread;
}

} // namespace korvane
