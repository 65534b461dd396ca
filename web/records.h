// What the page gets from the module, as records with their fields named once: the binding
// hands each record to the page as an object with these fields in this order, and the tests
// write the desktop's records field for field from the same tables. The design's records are
// calc's own: a field added there is named here once, and the page has it.
#pragma once

#include "calc/answers/designanswer.h"
#include "calc/sentences/hinttext.h"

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

// A field the record gives from what it holds: its name on the page and the function that
// gives it, which the binding and the tests call with std::invoke where they read a member.
template <typename Record, typename Value> struct Given {
    const char *name;
    Value (*member)(const Record &);
};

template <typename Record, typename Value>
constexpr Given<Record, Value> given(const char *name, Value (*of)(const Record &)) {
    return {name, of};
}

// Fields<Record>::list, a tuple of the record's fields, is given for each record below.
template <typename Record> struct Fields;

// The table of a record whose fields the page knows by their members' names:
// KORVANE_FIELDS(Row, ct, rt) is Fields<Row> with the list {field("ct", &Row::ct),
// field("rt", &Row::rt)}. A field added to the record is named here once.
// NOLINTBEGIN(bugprone-macro-parentheses): a member pointer takes no parentheses.
#define KORVANE_FIELDS(Record, ...)                                                                \
    template <> struct Fields<Record> {                                                            \
        static constexpr auto list =                                                               \
            std::tuple{KORVANE_FIELDS_EXPAND(KORVANE_FIELDS_ONE(Record, __VA_ARGS__))};            \
    }
#define KORVANE_FIELDS_ONE(Record, member, ...)                                                    \
    field(#member, &Record::member)                                                                \
        __VA_OPT__(, KORVANE_FIELDS_AGAIN KORVANE_FIELDS_PARENS(Record, __VA_ARGS__))
#define KORVANE_FIELDS_PARENS ()
#define KORVANE_FIELDS_AGAIN() KORVANE_FIELDS_ONE
// Rescans enough for 81 fields.
#define KORVANE_FIELDS_EXPAND(...)                                                                 \
    KORVANE_FIELDS_EXPAND3(KORVANE_FIELDS_EXPAND3(KORVANE_FIELDS_EXPAND3(__VA_ARGS__)))
#define KORVANE_FIELDS_EXPAND3(...)                                                                \
    KORVANE_FIELDS_EXPAND1(KORVANE_FIELDS_EXPAND1(KORVANE_FIELDS_EXPAND1(__VA_ARGS__)))
#define KORVANE_FIELDS_EXPAND1(...)                                                                \
    KORVANE_FIELDS_EXPAND0(KORVANE_FIELDS_EXPAND0(KORVANE_FIELDS_EXPAND0(__VA_ARGS__)))
#define KORVANE_FIELDS_EXPAND0(...) __VA_ARGS__
// NOLINTEND(bugprone-macro-parentheses)

// What 计算 shows: the results, the hints of the five boxes (those of CT, RT and RD led by
// their warnings), the warnings of CT, RT and RD alone, each line marked, empty where a box
// has none, and the first box with any ("CT"; empty for none).
struct BoxWarnings {
    std::u16string CT, RT, RD;
};
// What 计算 also shows in sight, as the hints of F and T say it: each output's frequency, the
// period, each output's largest duty cycle and the datasheets' approximation, empty where the
// circuit has none; and the circuit's waveforms.
struct DerivedTexts {
    std::u16string outputFrequency, period, maxDuty, datasheetFrequency;
};
struct CalculatorTexts {
    std::u16string frequency, deadTime;
    CircuitHints hints;
    BoxWarnings warnings;
    std::u16string firstWarned;
    DerivedTexts derived;
    std::optional<Waveforms> waveforms;
};

// The hints under their boxes' names, from the one map of the boxes to their hints.
template <> struct Fields<CircuitHints> { static constexpr auto list = hintFields; };
KORVANE_FIELDS(BoxWarnings, CT, RT, RD);
KORVANE_FIELDS(DerivedTexts, outputFrequency, period, maxDuty, datasheetFrequency);
KORVANE_FIELDS(CalculatorTexts, frequency, deadTime, hints, warnings, firstWarned, derived,
               waveforms);
// The design's own records (calc/answers/designanswer.h), as they are.
KORVANE_FIELDS(DesignFault, box, reading, text);
KORVANE_FIELDS(DesignCandidate, ct, rt, rd, frequencyText, deadTimeText, capacitance,
               timingResistance, dischargeResistance, frequency, deadTime, frequencyError,
               outputFrequency, maxDuty, datasheetFrequency, rankedFrequency, corners, worstError,
               datasheetOutside);
KORVANE_FIELDS(Corners, lowFrequency, highFrequency, shortestDeadTime, longestDeadTime);
KORVANE_FIELDS(Timeline, charge, deadTime, period, end, tickStep, ticks);
KORVANE_FIELDS(TimelineTexts, ctVoltage, clock, outputA, outputB, ticks, axis, deadTime, period,
               legend, description);
KORVANE_FIELDS(Waveforms, timeline, texts);
// A row's cells are in the list's order, as the window shows them (DesignRowColumns).
KORVANE_FIELDS(DesignRow, parts, cells, fields, note, spread, notes, waveforms);
// The answer's lines over the list, which the page shows whole; the TSV's header names of its
// rows' fields, a copy's first line; and the ids of the columns of its list, whose header cells
// the page's build wrote from the table with every column's.
inline std::vector<std::u16string> AnswerNotes(const DesignAnswer &answer) {
    return LinesOf(answer.notes);
}
inline std::vector<std::u16string> AnswerFieldNames(const DesignAnswer &answer) {
    return DesignFieldNames(answer.columns);
}
inline std::vector<std::u16string> ListedColumns(const DesignAnswer &answer) {
    std::vector<std::u16string> ids;
    for (const DesignColumn *column : answer.columns)
        if (column->listed())
            ids.emplace_back(column->id, column->id + std::char_traits<char>::length(column->id));
    return ids;
}
template <> struct Fields<DesignAnswer> {
    static constexpr auto list =
        std::tuple{field("faults", &DesignAnswer::faults),
                   field("toleranceFaults", &DesignAnswer::toleranceFaults),
                   field("question", &DesignAnswer::question),
                   given("notes", &AnswerNotes),
                   field("rows", &DesignAnswer::rows),
                   given("fieldNames", &AnswerFieldNames),
                   given("columns", &ListedColumns)};
};
KORVANE_FIELDS(SeriesChoice, names, chosen);
KORVANE_FIELDS(DesignDefaultTexts, deviation, ctTolerance, resistorTolerance, capacitorSeries,
               resistorSeries, maxFrequencyError, trimTolerance);

} // namespace korvane::web
