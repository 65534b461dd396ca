// What the page gets from the module, as records with their fields named once: the binding
// hands each record to the page as an object with these fields in this order, and the tests
// write the desktop's records field for field from the same tables.
#pragma once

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

// Why the design gives no list, or no spread, about the box named input; empty says the box is
// empty, which the page shows as what is still to be typed rather than as a fault.
struct Reason {
    std::u16string input, text;
    bool empty = false;
};

// A row's columns as they are shown, and the numbers they show.
struct RowTexts {
    std::u16string ct, rt, rd, frequency, deadTime, frequencyError, outputFrequency, maxDuty,
        datasheetFrequency;
};
struct RowValues {
    double C = 0.0, R = 0.0, RD = 0.0, f = 0.0, d = 0.0, frequencyError = 0.0,
           outputFrequency = 0.0, maxDuty = 0.0;
};

// The picture of a row's timeline: its times in seconds, and its words.
struct PictureTexts {
    std::u16string ctVoltage, clock, outputA, outputB;
    std::vector<std::u16string> ticks;
    std::u16string axis, deadTime, period, legend, description;
};
struct Picture {
    double charge = 0.0, deadTime = 0.0, period = 0.0, end = 0.0;
    std::vector<double> ticks;
    PictureTexts texts;
};

// What 计算 also shows in sight, as the hints of F and T say it: each output's frequency, the
// period, each output's largest duty cycle and the datasheets' approximation; empty where the
// circuit has none.
struct DerivedTexts {
    std::u16string outputFrequency, period, maxDuty, datasheetFrequency;
};
struct CalculatorTexts {
    std::u16string frequency, deadTime;
    BoxHints hints;
    BoxWarnings warnings;
    DerivedTexts derived;
    std::optional<Picture> timeline;
};

struct Row {
    std::u16string ct, rt, rd; // Form1's texts
    RowTexts texts;
    RowValues values;
    std::vector<std::u16string> spread, notes;
    std::optional<Picture> timeline;
};

struct DesignAnswer {
    std::vector<Reason> reasons; // empty where the list is shown
    std::vector<std::u16string> notes;
    std::optional<Reason> toleranceReason;
    std::vector<Row> rows;
};

// What the design section's boxes hold before the designer types.
struct SeriesChoice {
    std::vector<std::u16string> names;
    std::u16string chosen;
};
struct DesignDefaultTexts {
    std::u16string deviation, ctTolerance, resistorTolerance;
    SeriesChoice capacitorSeries, resistorSeries;
};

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
template <> struct Fields<Reason> {
    static constexpr auto list = std::tuple{
        field("input", &Reason::input), field("text", &Reason::text),
        field("empty", &Reason::empty)};
};
template <> struct Fields<RowTexts> {
    static constexpr auto list = std::tuple{
        field("ct", &RowTexts::ct), field("rt", &RowTexts::rt), field("rd", &RowTexts::rd),
        field("frequency", &RowTexts::frequency), field("deadTime", &RowTexts::deadTime),
        field("frequencyError", &RowTexts::frequencyError),
        field("outputFrequency", &RowTexts::outputFrequency),
        field("maxDuty", &RowTexts::maxDuty),
        field("datasheetFrequency", &RowTexts::datasheetFrequency)};
};
template <> struct Fields<RowValues> {
    static constexpr auto list = std::tuple{
        field("C", &RowValues::C), field("R", &RowValues::R), field("RD", &RowValues::RD),
        field("f", &RowValues::f), field("d", &RowValues::d),
        field("frequencyError", &RowValues::frequencyError),
        field("outputFrequency", &RowValues::outputFrequency),
        field("maxDuty", &RowValues::maxDuty)};
};
template <> struct Fields<PictureTexts> {
    static constexpr auto list = std::tuple{
        field("ctVoltage", &PictureTexts::ctVoltage), field("clock", &PictureTexts::clock),
        field("outputA", &PictureTexts::outputA), field("outputB", &PictureTexts::outputB),
        field("ticks", &PictureTexts::ticks), field("axis", &PictureTexts::axis),
        field("deadTime", &PictureTexts::deadTime), field("period", &PictureTexts::period),
        field("legend", &PictureTexts::legend),
        field("description", &PictureTexts::description)};
};
template <> struct Fields<Picture> {
    static constexpr auto list = std::tuple{
        field("charge", &Picture::charge), field("deadTime", &Picture::deadTime),
        field("period", &Picture::period), field("end", &Picture::end),
        field("ticks", &Picture::ticks), field("texts", &Picture::texts)};
};
template <> struct Fields<DerivedTexts> {
    static constexpr auto list = std::tuple{
        field("outputFrequency", &DerivedTexts::outputFrequency),
        field("period", &DerivedTexts::period), field("maxDuty", &DerivedTexts::maxDuty),
        field("datasheetFrequency", &DerivedTexts::datasheetFrequency)};
};
template <> struct Fields<CalculatorTexts> {
    static constexpr auto list = std::tuple{
        field("frequency", &CalculatorTexts::frequency),
        field("deadTime", &CalculatorTexts::deadTime),
        field("hints", &CalculatorTexts::hints), field("warnings", &CalculatorTexts::warnings),
        field("derived", &CalculatorTexts::derived),
        field("timeline", &CalculatorTexts::timeline)};
};
template <> struct Fields<Row> {
    static constexpr auto list = std::tuple{
        field("ct", &Row::ct), field("rt", &Row::rt), field("rd", &Row::rd),
        field("texts", &Row::texts), field("values", &Row::values),
        field("spread", &Row::spread), field("notes", &Row::notes),
        field("timeline", &Row::timeline)};
};
template <> struct Fields<DesignAnswer> {
    static constexpr auto list = std::tuple{
        field("reasons", &DesignAnswer::reasons), field("notes", &DesignAnswer::notes),
        field("toleranceReason", &DesignAnswer::toleranceReason),
        field("rows", &DesignAnswer::rows)};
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
