// The calculator on the command line: --calc with three texts, or with "-" a line of three
// texts at a time from standard input, answered as the window's F and T or as JSON.
#pragma once

#include <QString>
#include <QStringList>

namespace korvane {

struct CalcChoices {
    bool explain = false; // the five boxes' hints after the results
    bool json = false;    // a JSON document in place of the lines
};

// F and T for the three texts, cut as the boxes cut them; returns the exit status.
int CalcMode(const QStringList &texts, CalcChoices choices);

// One result line for each line of standard input, in its order: F and T apart by a tab, or
// one JSON object; a line that is not three texts, or too long to keep, gets its reason in its
// place. Returns 0 when every line read, else 2; 2 for input that is not UTF-8 and 1 for input
// that cannot be read, each said on stderr; 1 at the first write that fails; on a stop signal
// it ends as the signal would have, once the line it answers is out.
int CalcBatch(bool json);

} // namespace korvane
