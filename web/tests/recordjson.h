// The desktop's side of the comparison writes the page's records as JSON, field for field from
// the tables of web/records.h, as the binding hands them to the page.
#pragma once

#include "json.h"
#include "web/records.h"

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace korvane::web::json {

inline std::u16string Of(const std::u16string &text) {
    return String(text);
}
inline std::u16string Of(double x) {
    return Number(x);
}
inline std::u16string Of(bool b) {
    return Bool(b);
}
inline std::u16string Of(DesignInput box) {
    return String(NameOf(box));
}
inline std::u16string Of(InputFault fault) {
    return String(NameOf(fault));
}
template <typename Record> std::u16string Of(const Record &record);
template <typename Item> std::u16string Of(const std::vector<Item> &items) {
    std::vector<std::u16string> values;
    for (const Item &item : items)
        values.push_back(Of(item));
    return Array(values);
}
template <typename Item> std::u16string Of(const std::optional<Item> &item) {
    return item ? Of(*item) : Null;
}
template <typename Record> std::u16string Of(const Record &record) {
    std::u16string out = u"{";
    std::apply(
        [&](const auto &...fields) {
            ((out.append(out.size() > 1 ? u"," : u"")
                  .append(String(std::u16string(
                      fields.name, fields.name + std::char_traits<char>::length(fields.name))))
                  .append(u":")
                  .append(Of(std::invoke(fields.member, record)))),
             ...);
        },
        Fields<Record>::list);
    return out + u"}";
}

} // namespace korvane::web::json
