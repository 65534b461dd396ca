// A design row's columns, declared once: for each its id, where the list shows it (caption,
// cell, sort key), where the TSV has it (header name with unit, field) and where the JSON has
// it (key, value). The list's cells, the TSV's header and fields, 复制 and 复制全部, the
// command line's JSON rows, the page's header and cells and the help's lists of fields and keys
// all iterate over DesignRowColumns; a new column is one entry here, and its value in the row.
#pragma once

#include "calc/design/design.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace korvane {

// A column's name and its unit, which a header writes "RT/kΩ" and a screen reader says after
// the number ("RT 4.3 kΩ"); no unit: the name alone.
struct ColumnName {
    std::u16string_view name{}, unit{};

    [[nodiscard]] bool empty() const { return name.empty(); }
};

// "RT/kΩ", "F".
std::u16string HeaderText(ColumnName name);

// What the JSON gives of a column: a text, a number (null where it is none), a flag, or numbers
// under their names (an object of them).
using NamedNumbers = std::vector<std::pair<const char *, double>>;
using ColumnValue = std::variant<std::u16string, double, bool, NamedNumbers>;

using Candidate = const DesignCandidate &;

struct DesignColumn {
    // Unique, ASCII: the page's class of its cells ("dead-time-range").
    const char *id;
    // The list's: its caption, its cell as the window and the page show it, and the number it
    // sorts by; no caption: the list has no such column.
    ColumnName caption{};
    std::u16string (*cell)(Candidate, char16_t decimalSeparator) = nullptr;
    double (*sortKey)(Candidate) = nullptr;
    // The TSV's: its header name with the unit of its field, and the field, a number without
    // unit for a program or a spreadsheet; no header: the TSV has no such field.
    ColumnName header{};
    std::u16string (*field)(Candidate, char16_t decimalSeparator) = nullptr;
    // The JSON's: its key in each row and its value there; no key: the JSON has no such key.
    const char *key = nullptr;
    ColumnValue (*value)(Candidate) = nullptr;
    // Whether a design's answer has the column, for one that only some targets give (a mode's
    // own); none: every answer has it.
    bool (*present)(const DesignTargets &) = nullptr;

    [[nodiscard]] bool listed() const { return !caption.empty(); }
    [[nodiscard]] bool tabled() const { return !header.empty(); }
    [[nodiscard]] bool keyed() const { return key != nullptr; }
    [[nodiscard]] bool presentFor(const DesignTargets &targets) const {
        return present == nullptr || present(targets);
    }
};

// Every column, in the order of the list's columns and the TSV's fields (each the order of the
// columns it has).
std::span<const DesignColumn> DesignRowColumns();

// The column of that id; the table's first where there is none, which a test rules out.
const DesignColumn &DesignColumnOf(std::string_view id);
// The column whose TSV header name is that ("RT/kΩ"), as a program reading the TSV finds it;
// none where no column has it.
const DesignColumn *DesignColumnHeaded(std::u16string_view header);

// The columns a design's answer has, in the table's order; and all of them, whichever targets
// give them, as the help lists them.
std::vector<const DesignColumn *> DesignColumnsFor(const DesignTargets &targets);
std::vector<const DesignColumn *> AllDesignColumns();

// A row's cells in the order of the list's columns, of those given.
std::vector<std::u16string> DesignRowCells(std::span<const DesignColumn *const> columns,
                                           Candidate candidate, char16_t decimalSeparator);
// Its fields for the TSV, and the TSV's header names, of the columns given.
std::vector<std::u16string> DesignRowFields(std::span<const DesignColumn *const> columns,
                                            Candidate candidate, char16_t decimalSeparator);
std::vector<std::u16string> DesignFieldNames(std::span<const DesignColumn *const> columns);

// The frequency error, a fraction, in per cent with three decimals and its sign: "+0.341 %",
// "0.000 %" for what rounds to none, "0 %" for none exactly; as the list shows it and the lines
// over it say it.
std::u16string FrequencyErrorText(double error, char16_t decimalSeparator);

} // namespace korvane
