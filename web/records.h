// What the page gets from the module, as records with their fields named once: the binding
// hands each record to the page as an object with these fields in this order, and the tests
// write the desktop's records field for field from the same tables. The design's records are
// calc's own: a field added there is named here once, and the page has it.
#pragma once

#include "calc/design/designanswer.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace korvane::web {

// A field of a record: its name on the page and where the record holds it.
template <typename Record, typename Member> struct Field {
    const char *name;
    Member Record::*member;
};

template <typename Record, typename Member>
constexpr Field<Record, Member> field(const char *name, Member Record::*member) {
    return {name, member};
}

// Fields<Record>::list, a tuple of the record's fields, is given for each record below.
template <typename Record> struct Fields;

// What 计算 shows: the results, the hints of the five boxes (those of CT, RT and RD led by
// their warnings), and the warnings of CT, RT and RD alone, each line marked, empty where a box
// has none.
struct BoxHints {
    std::u16string CT, RT, RD, F, T;
};
struct BoxWarnings {
    std::u16string CT, RT, RD;
};
struct CalculatorTexts {
    std::u16string frequency, deadTime;
    BoxHints hints;
    BoxWarnings warnings;
};

// The names the page knows a design's box and a reading's fault by.
inline const char16_t *PageName(DesignInput box) {
    switch (box) {
    case DesignInput::Frequency:
        return u"frequency";
    case DesignInput::DeadTime:
        return u"deadTime";
    case DesignInput::Deviation:
        return u"deviation";
    case DesignInput::Count:
        return u"count";
    case DesignInput::CtTolerance:
        return u"ctTolerance";
    case DesignInput::ResistorTolerance:
        return u"resistorTolerance";
    case DesignInput::FixedCt:
        break;
    }
    return u"fixedCt";
}
inline const char16_t *PageName(InputFault fault) {
    switch (fault) {
    case InputFault::None:
        return u"none";
    case InputFault::Empty:
        return u"empty";
    case InputFault::NotANumber:
        return u"notANumber";
    case InputFault::WrongUnit:
        return u"wrongUnit";
    case InputFault::OutOfRange:
        return u"outOfRange";
    case InputFault::NotWhole:
        break;
    }
    return u"notWhole";
}

// clang-format off
template <> struct Fields<BoxHints> {
    static constexpr auto list = std::tuple{
        field("CT", &BoxHints::CT), field("RT", &BoxHints::RT), field("RD", &BoxHints::RD),
        field("F", &BoxHints::F), field("T", &BoxHints::T)};
};
template <> struct Fields<BoxWarnings> {
    static constexpr auto list = std::tuple{
        field("CT", &BoxWarnings::CT), field("RT", &BoxWarnings::RT),
        field("RD", &BoxWarnings::RD)};
};
template <> struct Fields<CalculatorTexts> {
    static constexpr auto list = std::tuple{
        field("frequency", &CalculatorTexts::frequency),
        field("deadTime", &CalculatorTexts::deadTime),
        field("hints", &CalculatorTexts::hints), field("warnings", &CalculatorTexts::warnings)};
};
// The design's own records (calc/design/designanswer.h), as they are.
template <> struct Fields<DesignFault> {
    static constexpr auto list = std::tuple{
        field("box", &DesignFault::box), field("reading", &DesignFault::reading),
        field("text", &DesignFault::text)};
};
template <> struct Fields<DesignCandidate> {
    static constexpr auto list = std::tuple{
        field("ct", &DesignCandidate::ct), field("rt", &DesignCandidate::rt),
        field("rd", &DesignCandidate::rd), field("frequencyText", &DesignCandidate::frequencyText),
        field("deadTimeText", &DesignCandidate::deadTimeText),
        field("capacitance", &DesignCandidate::capacitance),
        field("timingResistance", &DesignCandidate::timingResistance),
        field("dischargeResistance", &DesignCandidate::dischargeResistance),
        field("frequency", &DesignCandidate::frequency),
        field("deadTime", &DesignCandidate::deadTime),
        field("frequencyError", &DesignCandidate::frequencyError),
        field("outputFrequency", &DesignCandidate::outputFrequency),
        field("maxDuty", &DesignCandidate::maxDuty),
        field("datasheetFrequency", &DesignCandidate::datasheetFrequency)};
};
template <> struct Fields<CandidateTexts> {
    static constexpr auto list = std::tuple{
        field("ct", &CandidateTexts::ct), field("rt", &CandidateTexts::rt),
        field("rd", &CandidateTexts::rd), field("ctValue", &CandidateTexts::ctValue),
        field("frequency", &CandidateTexts::frequency),
        field("deadTime", &CandidateTexts::deadTime),
        field("frequencyError", &CandidateTexts::frequencyError),
        field("outputFrequency", &CandidateTexts::outputFrequency),
        field("maxDuty", &CandidateTexts::maxDuty),
        field("datasheetFrequency", &CandidateTexts::datasheetFrequency)};
};
template <> struct Fields<Timeline> {
    static constexpr auto list = std::tuple{
        field("charge", &Timeline::charge), field("deadTime", &Timeline::deadTime),
        field("period", &Timeline::period), field("end", &Timeline::end),
        field("tickStep", &Timeline::tickStep), field("ticks", &Timeline::ticks)};
};
template <> struct Fields<TimelineTexts> {
    static constexpr auto list = std::tuple{
        field("ctVoltage", &TimelineTexts::ctVoltage), field("clock", &TimelineTexts::clock),
        field("outputA", &TimelineTexts::outputA), field("outputB", &TimelineTexts::outputB),
        field("ticks", &TimelineTexts::ticks), field("axis", &TimelineTexts::axis),
        field("deadTime", &TimelineTexts::deadTime), field("period", &TimelineTexts::period),
        field("legend", &TimelineTexts::legend),
        field("description", &TimelineTexts::description)};
};
template <> struct Fields<Waveforms> {
    static constexpr auto list = std::tuple{
        field("timeline", &Waveforms::timeline), field("texts", &Waveforms::texts)};
};
template <> struct Fields<DesignRow> {
    static constexpr auto list = std::tuple{
        field("parts", &DesignRow::parts), field("texts", &DesignRow::texts),
        field("note", &DesignRow::note), field("spread", &DesignRow::spread),
        field("notes", &DesignRow::notes), field("waveforms", &DesignRow::waveforms)};
};
template <> struct Fields<DesignAnswer> {
    static constexpr auto list = std::tuple{
        field("faults", &DesignAnswer::faults),
        field("toleranceFaults", &DesignAnswer::toleranceFaults),
        field("notes", &DesignAnswer::notes), field("rows", &DesignAnswer::rows)};
};
template <> struct Fields<SeriesChoice> {
    static constexpr auto list = std::tuple{
        field("names", &SeriesChoice::names), field("chosen", &SeriesChoice::chosen)};
};
template <> struct Fields<DesignDefaultTexts> {
    static constexpr auto list = std::tuple{
        field("deviation", &DesignDefaultTexts::deviation),
        field("ctTolerance", &DesignDefaultTexts::ctTolerance),
        field("resistorTolerance", &DesignDefaultTexts::resistorTolerance),
        field("capacitorSeries", &DesignDefaultTexts::capacitorSeries),
        field("resistorSeries", &DesignDefaultTexts::resistorSeries)};
};
// clang-format on

} // namespace korvane::web
