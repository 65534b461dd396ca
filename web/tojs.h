// The conversions both modules' bindings share, with embind: texts come in as JavaScript
// strings and the records of records.h go out as objects with their fields, each text as its
// UTF-16 code units. The modules are linked with -sTEXTDECODER=0, so that a text is decoded
// unit for unit and a lone surrogate reaches the page as it is.
#pragma once

#include "calc/numbers/numbertext.h"
#include "web/records.h"

#include <emscripten/val.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace korvane::web {

using emscripten::val;

// A box's text as the desktop's boxes hold it: cut to their length, never inside a character.
inline std::u16string boxText(const std::u16string &text) {
    return std::u16string(CutToBoxLength(text));
}

// The first code unit of a separator's text; 0 for none.
inline char16_t separatorOf(const std::u16string &text) {
    return text.empty() ? u'\0' : text.front();
}

inline val toJs(const std::u16string &text) {
    return val(text);
}
// JSON has no infinity: a value that is none is null, as the page expects.
inline val toJs(double x) {
    return std::isfinite(x) ? val(x) : val::null();
}
inline val toJs(bool b) {
    return val(b);
}
inline val toJs(DesignInput box) {
    return val(std::u16string(NameOf(box)));
}
inline val toJs(InputFault fault) {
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

} // namespace korvane::web
