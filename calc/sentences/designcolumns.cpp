/*
 * Keeps one constant table of a design row's columns, in which an entry's function pointers write
 * its list cell, TSV field and JSON value from a candidate. The lookups and selections below hand
 * out references or pointers into that table, so they stay valid for the whole run and nothing
 * here owns or frees a column. A caller first takes the columns that suit the targets from
 * DesignColumnsFor, then passes the same selection to the functions that write cells, fields and
 * header names. The table's order is the order of every such output, so moving an entry moves the
 * column wherever it appears.
 */
#include "calc/sentences/designcolumns.h"

#include "calc/numbers/engineering.h"
#include "calc/numbers/numbertext.h"
#include "calc/numbers/units.h"
#include "calc/sentences/sentence.h"

#include <algorithm>
#include <cmath>

namespace korvane {

// A column without a unit must not end in a slash: {F} gives "F", while {RT, kΩ} gives "RT/kΩ".
// DesignColumnHeaded compares against this same text, so the TSV header and the search for it
// agree.
std::u16string HeaderText(ColumnName name) {
    return name.unit.empty() ? std::u16string(name.name) : Join({name.name, u"/", name.unit});
}

// The error comes in as a fraction and is written in per cent: 0.00341 becomes 0.341 and reads
// "+0.341 %".
std::u16string FrequencyErrorText(double error, char16_t decimalSeparator) {
    const double perCent = error * 100.0;
    // An infinite or NaN error has no decimals to fix, so it is left to NumberToText and gets no
    // per cent sign.
    if (!std::isfinite(perCent))
        return NumberToText(perCent, decimalSeparator);
    // Only an exact zero is written without decimals; a tiny error such as 0.000001 still goes
    // through the three-decimal form, which tells a rounded zero from a true one.
    if (perCent == 0.0)
        return u"0 %";
    return Join({SignedFixedText(perCent, 3, decimalSeparator, true), u" %"});
}

namespace {

// A range of dead times in the unit that suits the longer, both with the decimals that give
// the longer four significant digits: "403.5–455.0 ns", "0.950–1.050 μs"; "0 ns" for none.
std::u16string fourDigitsRange(double low, double high, char16_t separator) {
    // The longer time picks the unit for both ends, so 0.95 μs beside 1.05 μs is written 0.950 and
    // not as 950 ns.
    const UnitStep &step = UnitStepFor(high, Unit::Second);
    // Without this the zero range of an RD of 0 would be written as two zeros with three decimals
    // each.
    if (high == 0.0)
        return Join({u"0", step.name});
    const double inUnit = high / step.size;
    // Counts the digits before the point: 455 has a log10 of about 2.66, floored to 2, plus 1 is
    // 3. Below 1 the logarithm would be negative, so the single leading zero counts as one digit.
    const int integerDigits =
        inUnit >= 1.0 ? static_cast<int>(std::floor(std::log10(inUnit))) + 1 : 1;
    // Three integer digits leave one decimal ("455.0"), one leaves three ("1.050"). From five
    // integer digits on the difference is negative and is held at 0.
    const int decimals = std::max(0, 4 - integerDigits);
    // Only the second number is followed by the unit; step.name brings its own leading blank.
    return Join({FixedText(low / step.size, decimals, separator), u"–",
                 FixedText(inUnit, decimals, separator), step.name});
}

// A number for a program that reads the list: six significant digits in the C library's form,
// with the separator given: "4.719e-07", "90727.6".
std::u16string fieldNumber(double x, char16_t separator) {
    // No unit is added, since the column's header already names it and a program reading the field
    // expects a bare number.
    return GeneralText(x, 6, separator);
}

using S = char16_t;

// F's cell: the calculator's text, and where the datasheets' formula ranks, that it is the
// program's, outside the ranked spread or the chip's range.
std::u16string otherFrequencyCell(Candidate c) {
    // With the program's formula ranked, F is the ranked frequency itself and needs no remark; the
    // remarks then go to the datasheet column's cell instead.
    if (!c.datasheetRanked)
        return c.frequencyText;
    // datasheetOutside says that the two formulas disagree by more than the tolerances, so it
    // serves here as a remark on the program's figure, and in the datasheet column as one on the
    // datasheets'.
    return Join({c.frequencyText, u"（本程序公式", c.datasheetOutside ? u"，误差外" : u"",
                 c.otherOutsideRange ? u"，超出范围" : u"", u"）"});
}

// Serves as the present test of the three trimmer columns, so a design without a trimmer shows
// none of them in list, TSV or JSON.
bool trimmed(const DesignTargets &targets) {
    return targets.trim;
}

// The columns; clang-format would spread each entry over a screen.
// clang-format off
constexpr DesignColumn table[] = {
    {.id = "ct", .caption = {u"CT"},
     .cell = [](Candidate c, S s) { return Join({c.ct, u" = ", WithUnit(c.capacitance, Unit::Farad, s)}); },
     .sortKey = [](Candidate c) { return c.capacitance; },
     .header = {u"CT"}, .field = [](Candidate c, S) { return c.ct; },
     .key = "ct", .value = [](Candidate c) { return ColumnValue(c.ct); }},
    {.id = "rt", .caption = {u"RT", u"kΩ"},
     .cell = [](Candidate c, S) { return c.rt; },
     .sortKey = [](Candidate c) { return c.timingResistance; },
     .header = {u"RT", u"kΩ"}, .field = [](Candidate c, S) { return c.rt; },
     .key = "rt", .value = [](Candidate c) { return ColumnValue(c.rt); }},
    {.id = "rd", .caption = {u"RD", u"Ω"},
     .cell = [](Candidate c, S) { return c.rd; },
     .sortKey = [](Candidate c) { return c.dischargeResistance; },
     .header = {u"RD", u"Ω"}, .field = [](Candidate c, S) { return c.rd; },
     .key = "rd", .value = [](Candidate c) { return ColumnValue(c.rd); }},
    // With the datasheets' formula ranked, F's cell says it is the program's, and where it lies
    // outside the ranked spread or the chip's range.
    {.id = "frequency", .caption = {u"F"},
     .cell = [](Candidate c, S) { return otherFrequencyCell(c); },
     .sortKey = [](Candidate c) { return c.frequency; },
     .header = {u"F"}, .field = [](Candidate c, S) { return c.frequencyText; },
     .key = "F", .value = [](Candidate c) { return ColumnValue(c.frequencyText); }},
    {.id = "dead-time", .caption = {u"T"},
     .cell = [](Candidate c, S) { return c.deadTimeText; },
     .sortKey = [](Candidate c) { return c.deadTime; },
     .header = {u"T"}, .field = [](Candidate c, S) { return c.deadTimeText; },
     .key = "T", .value = [](Candidate c) { return ColumnValue(c.deadTimeText); }},
    {.id = "capacitance", .key = "capacitance",
     .value = [](Candidate c) { return ColumnValue(c.capacitance); }},
    {.id = "timingResistance", .key = "timingResistance",
     .value = [](Candidate c) { return ColumnValue(c.timingResistance); }},
    {.id = "dischargeResistance", .key = "dischargeResistance",
     .value = [](Candidate c) { return ColumnValue(c.dischargeResistance); }},
    {.id = "frequencyValue", .key = "frequency",
     .value = [](Candidate c) { return ColumnValue(c.frequency); }},
    {.id = "error", .caption = {u"频率误差"},
     .cell = [](Candidate c, S s) { return FrequencyErrorText(c.frequencyError, s); },
     .sortKey = [](Candidate c) { return c.frequencyError; },
     .header = {u"频率误差", u"%"},
     .field = [](Candidate c, S s) {
         // The header carries the per cent sign, so the field has none. The JSON value in the same
         // entry stays a fraction: an error of 0.005 is 0.5 in the TSV and 0.005 in the JSON.
         return c.frequencyError == 0.0 ? std::u16string(u"0")
                                        : SignedFixedText(c.frequencyError * 100.0, 3, s, false); },
     .key = "frequencyError", .value = [](Candidate c) { return ColumnValue(c.frequencyError); }},
    // The list shows the worst error beside the frequency error; the TSV has it last but one.
    {.id = "worst", .caption = {u"最坏频率误差"},
     .cell = [](Candidate c, S s) {
         // The worst error is written without a sign, unlike the frequency error beside it. An
         // exact zero is again a plain "0", and the remark on corners outside the range follows
         // the per cent sign.
         return Join({c.worstError == 0.0 ? std::u16string(u"0") : FixedText(c.worstError * 100.0, 3, s),
                      u" %", c.cornersOutsideRange ? u"（角点超出范围）" : u""}); },
     .sortKey = [](Candidate c) { return c.worstError; }},
    {.id = "dead-time-range", .caption = {u"死区时间范围"},
     .cell = [](Candidate c, S s) {
         // The cell shows both ends of the range, but the column sorts by the shorter one, the end
         // that a minimum dead time is held against.
         return fourDigitsRange(c.corners.shortestDeadTime, c.corners.longestDeadTime, s); },
     .sortKey = [](Candidate c) { return c.corners.shortestDeadTime; }},
    {.id = "output", .caption = {u"每路输出"},
     .cell = [](Candidate c, S s) { return WithUnit(c.outputFrequency, Unit::Hertz, s, 4); },
     .sortKey = [](Candidate c) { return c.outputFrequency; },
     .key = "outputFrequency", .value = [](Candidate c) { return ColumnValue(c.outputFrequency); }},
    {.id = "duty", .caption = {u"最大占空比"},
     .cell = [](Candidate c, S s) { return Join({SignificantDigits(c.maxDuty * 100.0, 3, s), u" %"}); },
     .sortKey = [](Candidate c) { return c.maxDuty; },
     .key = "maxDuty", .value = [](Candidate c) { return ColumnValue(c.maxDuty); }},
    {.id = "deadTime",
     .header = {u"死区时间", u"s"}, .field = [](Candidate c, S s) { return fieldNumber(c.deadTime, s); },
     .key = "deadTime", .value = [](Candidate c) { return ColumnValue(c.deadTime); }},
    // The cell says where the datasheets' frequency lies outside the program's spread or the
    // chip's range, where the program's formula ranks.
    {.id = "datasheet", .caption = {u"数据手册近似"},
     .cell = [](Candidate c, S s) {
         // When the datasheets' formula is the ranked one, this frequency is the row's own, so the
         // remarks are dropped here and otherFrequencyCell puts them on F.
         const bool other = !c.datasheetRanked;
         return Join({WithUnit(c.datasheetFrequency, Unit::Hertz, s, 4),
                      other && c.datasheetOutside ? u"（误差外）" : u"",
                      other && c.otherOutsideRange ? u"（超出范围）" : u""}); },
     .sortKey = [](Candidate c) { return c.datasheetFrequency; },
     .header = {u"数据手册近似式频率", u"Hz"},
     .field = [](Candidate c, S s) { return fieldNumber(c.datasheetFrequency, s); },
     .key = "datasheetFrequency", .value = [](Candidate c) { return ColumnValue(c.datasheetFrequency); }},
    {.id = "rankedFrequency",
     .header = {u"频率", u"Hz"}, .field = [](Candidate c, S s) { return fieldNumber(c.rankedFrequency, s); },
     .key = "rankedFrequency", .value = [](Candidate c) { return ColumnValue(c.rankedFrequency); }},
    {.id = "lowFrequency",
     .header = {u"最低频率", u"Hz"},
     .field = [](Candidate c, S s) { return fieldNumber(c.corners.lowFrequency, s); },
     .key = "lowFrequency", .value = [](Candidate c) { return ColumnValue(c.corners.lowFrequency); }},
    {.id = "highFrequency",
     .header = {u"最高频率", u"Hz"},
     .field = [](Candidate c, S s) { return fieldNumber(c.corners.highFrequency, s); },
     .key = "highFrequency", .value = [](Candidate c) { return ColumnValue(c.corners.highFrequency); }},
    {.id = "shortestDeadTime",
     .header = {u"最短死区", u"s"},
     .field = [](Candidate c, S s) { return fieldNumber(c.corners.shortestDeadTime, s); },
     .key = "shortestDeadTime",
     .value = [](Candidate c) { return ColumnValue(c.corners.shortestDeadTime); }},
    {.id = "longestDeadTime",
     .header = {u"最长死区", u"s"},
     .field = [](Candidate c, S s) { return fieldNumber(c.corners.longestDeadTime, s); },
     .key = "longestDeadTime",
     .value = [](Candidate c) { return ColumnValue(c.corners.longestDeadTime); }},
    {.id = "worstError",
     .header = {u"最坏频率误差", u"%"},
     .field = [](Candidate c, S s) { return fieldNumber(c.worstError * 100.0, s); },
     .key = "worstError", .value = [](Candidate c) { return ColumnValue(c.worstError); }},
    {.id = "datasheetOutside",
     .header = {u"数据手册近似式在误差范围外"},
     .field = [](Candidate c, S) { return std::u16string(c.datasheetOutside ? u"是" : u"否"); },
     .key = "datasheetOutside", .value = [](Candidate c) { return ColumnValue(c.datasheetOutside); }},
    {.id = "cornersOutsideRange",
     .header = {u"角点超出频率范围(是/否)"},
     .field = [](Candidate c, S) { return std::u16string(c.cornersOutsideRange ? u"是" : u"否"); },
     .key = "cornersOutsideRange", .value = [](Candidate c) { return ColumnValue(c.cornersOutsideRange); }},
    // A trimmer's: its value and where to set it by each formula; RT is then the fixed resistor.
    {.id = "trimmer", .caption = {u"微调电阻"},
     .cell = [](Candidate c, S s) { return WithUnit(c.trimmer.value_or(0.0), Unit::Ohm, s); },
     .sortKey = [](Candidate c) { return c.trimmer.value_or(0.0); },
     .header = {u"微调电阻", u"kΩ"},
     .field = [](Candidate c, S s) { return fieldNumber(c.trimmer.value_or(0.0) / 1000.0, s); },
     .key = "trimmer", .value = [](Candidate c) { return ColumnValue(c.trimmer.value_or(0.0)); },
     .present = trimmed},
    {.id = "program-setting", .caption = {u"本程序公式调到"},
     .cell = [](Candidate c, S s) { return WithUnit(c.programSetting, Unit::Ohm, s, 4); },
     .sortKey = [](Candidate c) { return c.programSetting; },
     .header = {u"本程序公式调到", u"kΩ"},
     .field = [](Candidate c, S s) { return fieldNumber(c.programSetting / 1000.0, s); },
     .key = "trimSetting",
     .value = [](Candidate c) {
         // One JSON key holds both settings as an object, which is why the next entry, the
         // datasheets' setting, has a cell and a field but no key of its own.
         return ColumnValue(NamedNumbers{{"program", c.programSetting}, {"datasheet", c.datasheetSetting}}); },
     .present = trimmed},
    {.id = "datasheet-setting", .caption = {u"数据手册近似式调到"},
     .cell = [](Candidate c, S s) { return WithUnit(c.datasheetSetting, Unit::Ohm, s, 4); },
     .sortKey = [](Candidate c) { return c.datasheetSetting; },
     .header = {u"数据手册近似式调到", u"kΩ"},
     .field = [](Candidate c, S s) { return fieldNumber(c.datasheetSetting / 1000.0, s); },
     .present = trimmed},
};
// clang-format on

} // namespace

// The span covers every entry, those without a caption or header too, so a caller must ask
// listed(), tabled() or keyed() before it uses the matching function pointer.
std::span<const DesignColumn> DesignRowColumns() {
    return table;
}

const DesignColumn &DesignColumnOf(std::string_view id) {
    // The id is a string_view, so the comparison is of characters and not of pointers; the scan
    // stops at the first match, hence ids must be unique.
    const auto *found = std::find_if(std::begin(table), std::end(table),
                                     [id](const DesignColumn &c) { return id == c.id; });
    // An unknown id yields the "ct" column, so the reference is always to a real entry.
    return found == std::end(table) ? table[0] : *found;
}

const DesignColumn *DesignColumnHeaded(std::u16string_view header) {
    const auto *found =
        std::find_if(std::begin(table), std::end(table), [header](const DesignColumn &c) {
            // tabled() has to be asked first: a column without a TSV header has an empty header
            // text, and a search for an empty name would otherwise find the first such column
            // instead of none.
            return c.tabled() && HeaderText(c.header) == header;
        });
    return found == std::end(table) ? nullptr : found;
}

// A column without a present test passes for any targets; only those with one depend on the
// targets.
std::vector<const DesignColumn *> DesignColumnsFor(const DesignTargets &targets) {
    std::vector<const DesignColumn *> present;
    for (const DesignColumn &column : table)
        if (column.presentFor(targets))
            present.push_back(&column);
    return present;
}

// Skips the present test, so the trimmer's columns are included even though few designs have them.
std::vector<const DesignColumn *> AllDesignColumns() {
    std::vector<const DesignColumn *> all;
    for (const DesignColumn &column : table)
        all.push_back(&column);
    return all;
}

// listed() guards the call through the cell pointer, which is null for entries without a caption.
// A new entry with a caption therefore needs a cell as well. Columns that are not listed leave no
// gap, so a cell's index is not its column's index in the span.
std::vector<std::u16string> DesignRowCells(std::span<const DesignColumn *const> columns,
                                           Candidate candidate, char16_t decimalSeparator) {
    std::vector<std::u16string> cells;
    for (const DesignColumn *column : columns)
        if (column->listed())
            cells.push_back(column->cell(candidate, decimalSeparator));
    return cells;
}

// Filters with tabled(), exactly as DesignFieldNames does. Given the same columns the two return
// equally long lists in the same order, and so each field falls under its header.
std::vector<std::u16string> DesignRowFields(std::span<const DesignColumn *const> columns,
                                            Candidate candidate, char16_t decimalSeparator) {
    std::vector<std::u16string> fields;
    for (const DesignColumn *column : columns)
        if (column->tabled())
            fields.push_back(column->field(candidate, decimalSeparator));
    return fields;
}

// Needs no candidate, so a TSV without rows can still have its header line.
std::vector<std::u16string> DesignFieldNames(std::span<const DesignColumn *const> columns) {
    std::vector<std::u16string> names;
    for (const DesignColumn *column : columns)
        if (column->tabled())
            names.push_back(HeaderText(column->header));
    return names;
}

} // namespace korvane
