// JSON texts in UTF-16, as the page's side of the binding reads them with JSON.parse: a text
// goes over code unit for code unit, lone surrogates too, and a number as the shortest text
// that reads back as the same double.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::web::json {

std::u16string String(std::u16string_view text);
// null where x is not finite, which JSON cannot write.
std::u16string Number(double x);
std::u16string Bool(bool b);
inline const std::u16string Null = u"null";

// Values written already, one after another.
std::u16string Array(const std::vector<std::u16string> &values);
std::u16string Strings(const std::vector<std::u16string> &texts);
std::u16string Numbers(const std::vector<double> &values);

struct Member {
    std::u16string_view name;
    std::u16string value; // written already
};
std::u16string Object(std::initializer_list<Member> members);

} // namespace korvane::web::json
