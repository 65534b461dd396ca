// The design as every face shows it: the boxes' texts in, one record out with the list's rows
// and their texts, the lines over the list, each row's spread, notes and waveforms, and every
// fault with the box it belongs to. The window, the command line and the page present this
// record and compose none of the design's steps themselves.
#pragma once

#include "calc/circuit/timeline.h"
#include "calc/design/design.h"
#include "calc/design/designinput.h"
#include "calc/sentences/designcolumns.h"
#include "calc/sentences/designtext.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// The design's boxes and choices as a face has them; a face fills it through the question's
// table, PutInput (calc/answers/designquestion.h).
struct DesignRequest {
    DesignTargetTexts targets;
    // The parts' tolerances for the corners of every row and the spread ("±5%", "1"); none:
    // the design's defaults.
    std::optional<std::u16string> ctTolerance, resistorTolerance;
};

// Something a box holds that the design cannot take: its box, how its text failed to read
// (None where it read but the design refuses it), and the sentence that says so.
struct DesignFault {
    DesignInput box = DesignInput::Frequency;
    InputFault reading = InputFault::None;
    std::u16string text;

    // The box is still empty: a face asks for it rather than blames it.
    [[nodiscard]] bool empty() const { return reading == InputFault::Empty; }
};

// A row's waveforms over two periods and the words of their picture.
struct Waveforms {
    Timeline timeline;
    TimelineTexts texts;
};

// The waveforms of a circuit of C farads, R ohms and a weighted discharge of W ohms (1.3 × RD);
// none where TimelineOf has no picture.
std::optional<Waveforms> WaveformsOf(double C, double R, double W, char16_t decimalSeparator);

// One candidate of the list and all that is said of it.
struct DesignRow {
    DesignCandidate parts; // the boxes' texts for the calculator and the values
    // The list's cells, as the window and the page show them (DesignRowCells).
    std::vector<std::u16string> cells;
    // The row for a program or a spreadsheet, in the TSV's order (DesignRowFields): what
    // --design prints and the copies give.
    std::vector<std::u16string> fields;
    // What the row itself needs said wherever it is shown (RD 0 sets no dead time); empty for
    // most rows.
    std::u16string note;
    // What its parts do within the tolerances, a line each; empty while a tolerance faults.
    std::vector<std::u16string> spread;
    std::vector<std::u16string> notes; // the lines under the spread
    std::optional<Waveforms> waveforms;
};

struct DesignAnswer {
    // Why there is no list: every target that does not read, or the design's refusal. Empty
    // where the list is shown.
    std::vector<DesignFault> faults;
    // Why the rows have no spread: each tolerance that does not read. Only beside a list, and
    // with a floor for the dead time among the faults instead, as the list needs them.
    std::vector<DesignFault> toleranceFaults;
    std::u16string question;        // the question the list answers, in one line
    // With one CT, RT and RD given and a floor for the dead time: whether they pass; the line
    // that says so with its reasons and margins is the first of the notes.
    std::optional<Verdict> verdict;
    Calibration calibration;        // the factors of a board measured; 1 and 1 without
    std::vector<NoteClauses> notes; // the lines over the list, each as its clauses
    std::vector<DesignRow> rows;    // best first
    // The columns its rows have, in their order (DesignColumnsFor); empty without a list.
    std::vector<const DesignColumn *> columns;
};

// How much each row carries: everything, or its parts, cells and note alone, for a face that
// shows no spread, lines under it or waveforms (the command line), which for 1,000 rows saves
// two thirds of the work.
enum class RowDetail { All, Listed };

// The design for the boxes' texts, numbers read and written with decimalSeparator.
DesignAnswer AnswerDesign(const DesignRequest &request, char16_t decimalSeparator,
                          RowDetail detail = RowDetail::All);

// What the design's boxes hold before the designer types: the deviation and the tolerances
// ("±10%", "±5%", "±1%"), each series' names with the design's choice, and the worst frequency
// error a floor for the dead time allows ("±10%").
struct SeriesChoice {
    std::vector<std::u16string> names;
    std::u16string chosen;
};
struct DesignDefaultTexts {
    std::u16string deviation, ctTolerance, resistorTolerance;
    SeriesChoice capacitorSeries, resistorSeries;
    std::u16string maxFrequencyError;
    std::u16string trimTolerance; // "±20%"
};
DesignDefaultTexts DefaultDesignTexts(char16_t decimalSeparator);

} // namespace korvane
