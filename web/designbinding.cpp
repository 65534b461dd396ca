// The design search as the web page calls it, bound with embind: the design's own module,
// which the page fetches after the calculator's, once the design is used or a link asks for it.
#include "web/designoutputs.h"
#include "web/tojs.h"

#include <emscripten/bind.h>

#include <string>

namespace korvane::web {

namespace {

// The design section's answer for its boxes, an object with the fields of DesignTexts.
val designForPage(const val &targets, const std::u16string &separator) {
    return toJs(DesignOutputs(recordOf<DesignTexts>(targets), separatorOf(separator)));
}

// What the design section's boxes hold before the designer types.
val defaultsForPage(const std::u16string &separator) {
    return toJs(DefaultDesignTexts(separatorOf(separator)));
}

} // namespace

} // namespace korvane::web

EMSCRIPTEN_BINDINGS(korvane_design) {
    emscripten::function("design", &korvane::web::designForPage);
    emscripten::function("designDefaults", &korvane::web::defaultsForPage);
}
