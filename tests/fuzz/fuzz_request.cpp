// libFuzzer target of the design's request as every face fills it: any texts for any of the
// question's inputs, put through its table (PutInput) as the command line, the window and the
// page put them, answered by AnswerDesign in either detail. The answer is faults with their
// sentences and no rows, or rows within the count whose fields fill the columns and whose F
// and T are Form1's for their texts; the parts given get their boxes' warnings without a fault;
// a list cut to a box's length keeps whole values only.
#include "calc/answers/calculator.h"
#include "calc/answers/designanswer.h"
#include "calc/answers/designquestion.h"
#include "calc/circuit/oscillator.h"
#include "calc/design/designinput.h"
#include "calc/numbers/numbertext.h"
#include "calc/sentences/designtext.h"
#include "calc/sentences/sentence.h"
#include "fuzztext.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace korvane;

void require(bool holds) {
    if (!holds)
        std::abort();
}

void checkList(std::u16string_view text) {
    const CutList cut = CutPartList(text);
    require(cut.kept.size() <= static_cast<std::size_t>(MaxTextLength));
    require(text.substr(0, cut.kept.size()) == cut.kept);
    // What is kept and left out are the list's values, none of them parted.
    std::vector<std::u16string> values = SplitPartList(cut.kept);
    values.insert(values.end(), cut.leftOut.begin(), cut.leftOut.end());
    require(values == SplitPartList(text));
    require(cut.leftOut.empty() == CutListNote(Box::CT, cut).empty());
}

} // namespace

// The first byte chooses the separator and the rows' detail; the next two which inputs are
// given, in the question's order; then a newline-ended text for each input given.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 3)
        return 0;
    const std::uint8_t *end = data + size;
    const std::uint8_t choices = *data++;
    const unsigned given = static_cast<unsigned>(data[0] << 8 | data[1]);
    data += 2;
    const char16_t separator = (choices & 1) ? u',' : u'.';
    const RowDetail detail = (choices & 2) ? RowDetail::All : RowDetail::Listed;
    DesignRequest request;
    for (std::size_t i = 0; i < QuestionSize; ++i)
        if (given >> (i % 16) & 1)
            PutInput(request, DesignQuestion[i].id, fuzz::nextText(data, end));
    if (choices & 4)
        KeepModesBound(request);
    const DesignAnswer answer = AnswerDesign(request, separator, detail);
    for (const DesignFault &fault : answer.faults)
        require(!fault.text.empty());
    for (const DesignFault &fault : answer.toleranceFaults)
        require(!fault.text.empty());
    if (!answer.faults.empty()) {
        require(answer.rows.empty());
    } else {
        require(!answer.rows.empty() && answer.rows.size() <= static_cast<std::size_t>(MaxDesignCount));
        require(!answer.question.empty());
        for (const DesignRow &row : answer.rows) {
            require(!row.fields.empty() && !row.cells.empty() && !row.cells.front().empty());
            const DesignCandidate &c = row.parts;
            const OscillatorDisplay shown = ComputeOscillator(c.ct, c.rt, c.rd, separator);
            require(shown.frequency == c.frequencyText && shown.deadTime == c.deadTimeText);
            require(detail == RowDetail::Listed || row.waveforms.has_value());
        }
    }
    const DesignTargetTexts &texts = request.targets;
    for (const auto &[box, list] :
         {std::pair(Box::CT, texts.fixedCt), std::pair(Box::RT, texts.fixedRt),
          std::pair(Box::RD, texts.fixedRd)}) {
        (void)GivenPartWarnings(box, list, separator);
        checkList(list);
    }
    return 0;
}
