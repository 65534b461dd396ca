// The calculator as the web page calls it first, bound with embind: a module of its own, as
// small as the calculator needs, so that a first result waits for no more than it (the design
// search comes in the design's module, designbinding.cpp, once the design is used).
#include "web/outputs.h"
#include "web/tojs.h"

#include <emscripten/bind.h>

#include <string>

namespace korvane::web {

namespace {

int maxTextLengthForPage() {
    return MaxTextLength;
}

// What 计算 shows for the three texts, with the decimal separator '.' or ',' and the
// digit-group separator of the page's language ('' where it has none).
val calculateForPage(const std::u16string &ct, const std::u16string &rt, const std::u16string &rd,
                     const std::u16string &separator, const std::u16string &groupSeparator) {
    return toJs(CalculatorOutputs(boxText(ct), boxText(rt), boxText(rd), separatorOf(separator),
                                  separatorOf(groupSeparator)));
}

} // namespace

} // namespace korvane::web

EMSCRIPTEN_BINDINGS(korvane) {
    emscripten::function("maxTextLength", &korvane::web::maxTextLengthForPage);
    emscripten::function("boxText", &korvane::web::boxText);
    emscripten::function("calculate", &korvane::web::calculateForPage);
}
