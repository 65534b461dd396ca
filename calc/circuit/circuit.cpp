/*
 * Sums up oscillator steps as a circuit: either the faults that stopped them, or the derived
 * frequencies, period, duty limit and range checks, never both.
 */
#include "calc/circuit/circuit.h"

namespace korvane {

namespace {

RangeCheck check(double x, Range range) {
    if (x < 0)
        return RangeCheck::Negative;
    return WithinRange(x, range) ? RangeCheck::Within : RangeCheck::Outside;
}

} // namespace

Circuit DescribeCircuit(const OscillatorSteps &steps) {
    Circuit circuit;
    circuit.steps = steps;
    for (const Box box : BoxesInStepOrder(steps))
        if (const Fault fault = ReadingOf(steps, box).fault(); fault != Fault::None)
            circuit.faults.push_back({fault, box});
    // Looked at only when no box has a fault; zero capacitance points to the CT box, other
    // arithmetic faults to no box.
    if (circuit.faults.empty() && steps.arithmetic != Fault::None)
        circuit.faults.push_back({steps.arithmetic, steps.arithmetic == Fault::ZeroCapacitance
                                                        ? std::optional<Box>(Box::CT)
                                                        : std::nullopt});
    circuit.computed = circuit.faults.empty();
    // The divisions by the frequency below need steps that ran to their end; otherwise the derived
    // fields keep their defaults, 0 and Within.
    if (!circuit.computed)
        return circuit;
    circuit.outputFrequency = OutputFrequency(steps.frequency);
    circuit.period = 1.0 / steps.frequency;
    // An oscillator of 40 kHz with 500 ns of dead time gives (1 - 0.02) / 2 = 0.49.
    circuit.maxDuty = MaxDuty(steps.frequency, steps.deadTime);
    circuit.datasheetFrequency =
        DatasheetFrequency(steps.capacitance, steps.timingResistance, steps.rd.value);
    circuit.ranges = {check(steps.capacitance, ctRange), check(steps.timingResistance, rtRange),
                      check(steps.rd.value, rdRange), check(steps.frequency, frequencyRange)};
    return circuit;
}

} // namespace korvane
