// The desktop's side of the comparison with the web module: reads cases from stdin, one a
// line, and writes for each the texts the calculation gives (korvane::web::CalculatorOutputs).
// A case is its separator and its three texts, tab-separated; a text is written as its
// UTF-16 code units, four hexadecimal digits each, so that any text, blanks and lone
// surrogates included, fits on a line. The results are written the same way.
#include "outputs.h"

#include <cstdio>
#include <iostream>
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

} // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::vector<std::string> parts = fields(line);
        if (parts.size() != 4 || fromHex(parts[0]).size() != 1) {
            std::cerr << "not a case: " << line << '\n';
            return 2;
        }
        const std::vector<std::u16string> texts = korvane::web::CalculatorOutputs(
            fromHex(parts[1]), fromHex(parts[2]), fromHex(parts[3]), fromHex(parts[0])[0]);
        std::string out;
        for (std::size_t i = 0; i < texts.size(); ++i)
            out.append(i > 0 ? "\t" : "").append(toHex(texts[i]));
        std::cout << out << '\n';
    }
    return 0;
}
