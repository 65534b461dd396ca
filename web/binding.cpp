// The calculation as the web page calls it: the texts go in and come out as UTF-16 code
// units in the module's memory, which the page's side of the binding (module.js) reads and
// writes as JavaScript strings, lone surrogates and all.
#include "outputs.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::u16string input;
std::vector<std::u16string> output;

const std::u16string &outputAt(int index) {
    static const std::u16string none;
    const auto i = static_cast<std::size_t>(index);
    return index >= 0 && i < output.size() ? output[i] : none;
}

} // namespace

extern "C" {

// Room for the input texts, one after another: the page writes them there.
EMSCRIPTEN_KEEPALIVE char16_t *korvane_input(std::size_t units) {
    input.assign(units, u'\0');
    return input.data();
}

// Calculates, for the three texts at the start of the input (ct, rt and rd code units
// long), the list of korvane::web::CalculatorOutputs; gives its length.
EMSCRIPTEN_KEEPALIVE int korvane_calculate(std::size_t ct, std::size_t rt, std::size_t rd,
                                           char16_t separator) {
    const std::u16string_view all(input);
    output = korvane::web::CalculatorOutputs(all.substr(0, ct), all.substr(ct, rt),
                                             all.substr(ct + rt, rd), separator);
    return static_cast<int>(output.size());
}

EMSCRIPTEN_KEEPALIVE const char16_t *korvane_output(int index) {
    return outputAt(index).data();
}

EMSCRIPTEN_KEEPALIVE std::size_t korvane_output_length(int index) {
    return outputAt(index).size();
}

} // extern "C"
