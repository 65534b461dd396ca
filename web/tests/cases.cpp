// The desktop's side of the comparison with the web module: reads cases from stdin, one a
// line, and writes for each what the page would get, the record as JSON. Fields are apart by
// tabs; a text is written as its UTF-16 code units, four hexadecimal digits each, so that any
// text, blanks and lone surrogates included, fits on a line. A case is one of
//   calc <separator> <CT> <RT> <RD> <group separator, or empty>
//                                          korvane::web::CalculatorOutputs
//   design <separator> <name> <text> ...   korvane::web::DesignOutputs, each field of
//                                          DesignTexts by its name, a choice as 0 or 1;
//                                          a field not named is left empty
//   defaults <separator>                   korvane::DefaultDesignTexts
#include "recordjson.h"
#include "web/designoutputs.h"
#include "web/outputs.h"

#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace {

std::u16string fromHex(const std::string &hex) {
    std::u16string text;
    for (std::size_t i = 0; i + 4 <= hex.size(); i += 4)
        text.push_back(static_cast<char16_t>(std::stoul(hex.substr(i, 4), nullptr, 16)));
    return text;
}

std::string toHex(const std::u16string &text) {
    std::string hex;
    char unit[5];
    for (const char16_t c : text) {
        std::snprintf(unit, sizeof unit, "%04x", static_cast<unsigned>(c));
        hex += unit;
    }
    return hex;
}

std::vector<std::string> fields(const std::string &line) {
    std::vector<std::string> parts(1);
    for (const char c : line) {
        if (c == '\t')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// The design's texts by their fields' names, as the page hands them to the module; none where a
// name is not a field of DesignTexts.
std::optional<korvane::web::DesignTexts> designTexts(const std::vector<std::u16string> &pairs) {
    using korvane::web::DesignTexts;
    std::map<std::u16string, std::u16string> named;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        named[pairs[i]] = pairs[i + 1];
    DesignTexts texts;
    std::size_t found = 0;
    const auto take = [&](const auto &field) {
        const std::string name = field.name;
        const auto at = named.find(std::u16string(name.begin(), name.end()));
        if (at == named.end())
            return;
        ++found;
        if constexpr (std::is_same_v<std::decay_t<decltype(texts.*field.member)>, bool>)
            texts.*field.member = at->second == u"1";
        else
            texts.*field.member = at->second;
    };
    std::apply([&](const auto &...fields) { (take(fields), ...); },
               korvane::web::Fields<DesignTexts>::list);
    if (pairs.size() % 2 != 0 || found != named.size())
        return {};
    return texts;
}

// The record of one case as JSON; none when the line is not a case.
std::optional<std::u16string> answer(const std::vector<std::string> &parts) {
    if (parts.size() < 2 || fromHex(parts[1]).size() != 1)
        return {};
    const char16_t separator = fromHex(parts[1])[0];
    std::vector<std::u16string> texts;
    for (std::size_t i = 2; i < parts.size(); ++i)
        texts.push_back(fromHex(parts[i]));
    if (parts[0] == "calc" && texts.size() == 4 && texts[3].size() <= 1)
        return korvane::web::json::Of(korvane::web::CalculatorOutputs(
            texts[0], texts[1], texts[2], separator, texts[3].empty() ? u'\0' : texts[3][0]));
    if (parts[0] == "defaults" && texts.empty())
        return korvane::web::json::Of(korvane::DefaultDesignTexts(separator));
    if (parts[0] != "design")
        return {};
    const std::optional<korvane::web::DesignTexts> design = designTexts(texts);
    if (!design)
        return {};
    return korvane::web::json::Of(korvane::web::DesignOutputs(*design, separator));
}

} // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::optional<std::u16string> json = answer(fields(line));
        if (!json) {
            std::cerr << "not a case: " << line << '\n';
            return 2;
        }
        std::cout << toHex(*json) << '\n';
    }
    return 0;
}
