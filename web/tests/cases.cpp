// The desktop's side of the comparison with the web module: reads cases from stdin, one a
// line, and writes for each what the page would get, the record as JSON. Fields are apart by
// tabs; a text is written as its UTF-16 code units, four hexadecimal digits each, so that any
// text, blanks and lone surrogates included, fits on a line. A case is one of
//   calc <separator> <CT> <RT> <RD> <group separator, or empty>
//                                          korvane::web::CalculatorOutputs
//   design <separator> <name> <text> ...   korvane::web::DesignOutputs, each input's name in
//                                          the design's question and its text, a choice's
//                                          the choice's name
//   defaults <separator>                   korvane::DefaultDesignTexts
#include "calc/answers/designquestion.h"
#include "recordjson.h"
#include "web/designoutputs.h"
#include "web/outputs.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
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
    if (parts[0] != "design" || texts.size() % 2 != 0)
        return {};
    korvane::web::DesignTexts design;
    for (std::size_t i = 0; i < texts.size(); i += 2) {
        const std::optional<korvane::DesignInput> input = korvane::InputNamed(texts[i]);
        if (!input)
            return {};
        design.emplace_back(*input, texts[i + 1]);
    }
    return korvane::web::json::Of(korvane::web::DesignOutputs(design, separator));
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
