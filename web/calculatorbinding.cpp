// The calculator as the web page calls it first, bound with embind: a module of its own, as
// small as the calculator needs, so that a first result waits for no more than it (the design
// search comes in the design's module, designbinding.cpp, once the design is used).
#include "calc/design/designinput.h"
#include "calc/sentences/sentence.h"
#include "web/outputs.h"
#include "web/tojs.h"

#include <emscripten/bind.h>

#include <string>

namespace korvane::web {

namespace {

// A list of parts as the box named CT, RT or RD keeps it: cut after its last whole value, with
// what is said of the cut ('' where it cut nothing). A link's list is cut before the design's
// module comes, so the calculator's module holds the cut.
val listTextForPage(const std::u16string &text, const std::u16string &box) {
    const CutList cut = CutPartList(text);
    Box of = Box::RD;
    for (const Box each : AllBoxes)
        if (BoxNames[IndexOf(each)] == box)
            of = each;
    val object = val::object();
    object.set("text", toJs(cut.kept));
    object.set("note", toJs(CutListNote(of, cut)));
    return object;
}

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
    emscripten::function("listText", &korvane::web::listTextForPage);
    emscripten::function("calculate", &korvane::web::calculateForPage);
}
