#include "web/designoutputs.h"

#include "calc/answers/designquestion.h"

namespace korvane::web {

DesignAnswer DesignOutputs(const DesignTexts &texts, char16_t decimalSeparator) {
    DesignRequest request;
    // A series the page does not offer keeps the design's own choice.
    for (const auto &[input, text] : texts)
        PutInput(request, input, text);
    // Each mode reads its own box, as the window's does.
    KeepModesBound(request);
    return AnswerDesign(request, decimalSeparator);
}

} // namespace korvane::web
