/*
 * Judges finished oscillator steps: it gathers the reasons they stopped or, where there are none,
 * derives the output values and tests the parts and the frequency against their ranges. Box faults
 * come first, and an arithmetic fault is told only when no box has one. Boxes are plain numbers
 * here, 0 for CT, and -1 marks a fault of no single box.
 */
#include "circuit.h"

namespace korvane {

namespace {

FaultReason reasonOf(Fault fault) {
    switch (fault) {
    case Fault::Empty:
        return FaultReason::Empty;
    case Fault::NotANumber:
        return FaultReason::NotANumber;
    case Fault::Zero:
        return FaultReason::Zero;
    // None is here to complete the switch: DescribeCircuit asks for a reason only where a reading
    // has a fault.
    case Fault::OutOfRange:
    case Fault::None:
        break;
    }
    return FaultReason::OutOfRange;
}

FaultReason reasonOf(ArithmeticFault fault) {
    switch (fault) {
    case ArithmeticFault::WeightedDischarge:
        return FaultReason::WeightedDischarge;
    case ArithmeticFault::ZeroDenominator:
        return FaultReason::Denominator;
    case ArithmeticFault::DenominatorOutOfRange:
        return FaultReason::DenominatorOutOfRange;
    case ArithmeticFault::Frequency:
        return FaultReason::Frequency;
    case ArithmeticFault::DeadTime:
    case ArithmeticFault::None:
        break;
    }
    return FaultReason::DeadTime;
}

// A box's fault; a code that passed the first tests fails in its digits or its power.
CircuitFault faultOf(const BoxReading &reading, int box) {
    if (box == 0 && reading.form == BoxReading::Form::Code && reading.validation == Fault::None)
        return {reading.conversion == Fault::NotANumber ? FaultReason::CodeUnreadable
                                                        : FaultReason::CodeOutOfRange,
                box};
    // Tested before the general mapping, which would report the value as plainly zero.
    if (reading.fault() == Fault::Zero && reading.tooSmall)
        return {FaultReason::TooSmall, box};
    return {reasonOf(reading.fault()), box};
}

RangeCheck check(double x, Range range) {
    // Comes first, since a negative value would otherwise count as Outside: RD -5 Ω gives
    // Negative, 600 Ω gives Outside.
    if (x < 0)
        return RangeCheck::Negative;
    return WithinRange(x, range) ? RangeCheck::Within : RangeCheck::Outside;
}

} // namespace

Circuit DescribeCircuit(const OscillatorSteps &steps) {
    Circuit circuit;
    circuit.steps = steps;
    for (const int box : BoxesInStepOrder(steps))
        if (const BoxReading &reading = ReadingOf(steps, box); reading.fault() != Fault::None)
            circuit.faults.push_back(faultOf(reading, box));
    // A zero denominator is put down to the CT box when C itself is zero; with any other C it
    // falls to the branch below, which names no box.
    if (circuit.faults.empty() && steps.arithmetic == ArithmeticFault::ZeroDenominator &&
        steps.C == 0.0)
        circuit.faults.push_back({FaultReason::ZeroCapacitance, 0});
    else if (circuit.faults.empty() && steps.arithmetic != ArithmeticFault::None)
        circuit.faults.push_back({reasonOf(steps.arithmetic), -1});
    circuit.computed = circuit.faults.empty();
    if (!circuit.computed)
        return circuit;
    circuit.outputFrequency = OutputFrequency(steps.f);
    circuit.period = 1.0 / steps.f;
    circuit.maxDuty = MaxDuty(steps.f, steps.d);
    // At RT 3.6 kΩ, CT 10 nF and RD 0 this is 1 / (10e-9 · 2520), about 39.7 kHz.
    circuit.datasheetFrequency = 1.0 / (steps.C * (0.7 * steps.R + 3.0 * steps.rd.value));
    circuit.ranges = {check(steps.C, ctRange), check(steps.R, rtRange),
                      check(steps.rd.value, rdRange), check(steps.f, frequencyRange)};
    return circuit;
}

} // namespace korvane
