// The calculation and the design search as the web page calls them, bound with embind: texts
// come in as JavaScript strings and the records of records.h go out as objects with their
// fields, each text as its UTF-16 code units. The module is linked with -sTEXTDECODER=0, so
// that a text is decoded unit for unit and a lone surrogate reaches the page as it is.
#include "calc/answers/designquestion.h"
#include "calc/numbers/numbertext.h"
#include "web/designoutputs.h"
#include "web/outputs.h"
#include "web/records.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace korvane::web {

namespace {

using emscripten::val;

// A box's text as the desktop's boxes hold it: cut to their length, never inside a character.
std::u16string boxText(const std::u16string &text) {
    return std::u16string(CutToBoxLength(text));
}

// The first code unit of a separator's text; 0 for none.
char16_t separatorOf(const std::u16string &text) {
    return text.empty() ? u'\0' : text.front();
}

val toJs(const std::u16string &text) {
    return val(text);
}
// JSON has no infinity: a value that is none is null, as the page expects.
val toJs(double x) {
    return std::isfinite(x) ? val(x) : val::null();
}
val toJs(bool b) {
    return val(b);
}
val toJs(DesignInput box) {
    return val(std::u16string(NameOf(box)));
}
val toJs(InputFault fault) {
    return val(std::u16string(NameOf(fault)));
}
template <typename Record> val toJs(const Record &record);
template <typename Item> val toJs(const std::vector<Item> &items) {
    val array = val::array();
    for (const Item &item : items)
        array.call<void>("push", toJs(item));
    return array;
}
template <typename Item> val toJs(const std::optional<Item> &item) {
    return item ? toJs(*item) : val::null();
}
template <typename Record> val toJs(const Record &record) {
    val object = val::object();
    std::apply(
        [&](const auto &...fields) {
            (object.set(fields.name, toJs(std::invoke(fields.member, record))), ...);
        },
        Fields<Record>::list);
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

// The design section's answer for its boxes, an object with a text for each input it asks
// for, under the input's name in the design's question.
val designForPage(const val &targets, const std::u16string &separator) {
    DesignTexts texts;
    for (const QuestionInput &input : DesignQuestion) {
        const std::u16string_view name = NameOf(input.id);
        const val text = targets[std::string(name.begin(), name.end())];
        if (!text.isUndefined() && !text.isNull())
            texts.emplace_back(input.id, boxText(text.as<std::u16string>()));
    }
    return toJs(DesignOutputs(texts, separatorOf(separator)));
}

// What the design section's boxes hold before the designer types.
val defaultsForPage(const std::u16string &separator) {
    return toJs(DefaultDesignTexts(separatorOf(separator)));
}

} // namespace

} // namespace korvane::web

EMSCRIPTEN_BINDINGS(korvane) {
    emscripten::function("maxTextLength", &korvane::web::maxTextLengthForPage);
    emscripten::function("boxText", &korvane::web::boxText);
    emscripten::function("calculate", &korvane::web::calculateForPage);
    emscripten::function("design", &korvane::web::designForPage);
    emscripten::function("designDefaults", &korvane::web::defaultsForPage);
}
