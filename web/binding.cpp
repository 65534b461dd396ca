// The calculation and the design search as the web page calls them: the texts go in and
// come out as UTF-16 code units in the module's memory, which the page's side of the binding
// (module.js) reads and writes as JavaScript strings, lone surrogates and all.
#include "calc/numbertext.h"
#include "web/designoutputs.h"
#include "web/outputs.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::u16string> input;
std::vector<std::u16string> output;

std::u16string_view inputAt(std::size_t index) {
    return index < input.size() ? std::u16string_view(input[index]) : std::u16string_view();
}

const std::u16string &outputAt(int index) {
    static const std::u16string none;
    const auto i = static_cast<std::size_t>(index);
    return index >= 0 && i < output.size() ? output[i] : none;
}

} // namespace

extern "C" {

// The longest text a box holds, as in the desktop's boxes.
EMSCRIPTEN_KEEPALIVE int korvane_max_text_length() {
    return korvane::MaxTextLength;
}

// Room for input text number index, units code units long: the page writes it there. The
// texts a call reads are those written since the call before.
EMSCRIPTEN_KEEPALIVE char16_t *korvane_input(std::size_t index, std::size_t units) {
    if (input.size() <= index)
        input.resize(index + 1);
    input[index].assign(units, u'\0');
    return input[index].data();
}

// What 计算 shows for the texts of CT, RT and RD (inputs 0 to 2): the list of
// korvane::web::CalculatorOutputs; gives its length.
EMSCRIPTEN_KEEPALIVE int korvane_calculate(char16_t separator, char16_t groupSeparator) {
    output = korvane::web::CalculatorOutputs(inputAt(0), inputAt(1), inputAt(2), separator,
                                             groupSeparator);
    input.clear();
    return static_cast<int>(output.size());
}

// What the design section shows for its texts (inputs 0 to 7 in the order of
// korvane::web::DesignTexts, perOutput apart): one JSON text.
EMSCRIPTEN_KEEPALIVE int korvane_design(int perOutput, char16_t separator) {
    const korvane::web::DesignTexts texts{.frequency = inputAt(0),
                                          .perOutput = perOutput != 0,
                                          .deadTime = inputAt(1),
                                          .deviation = inputAt(2),
                                          .capacitorSeries = inputAt(3),
                                          .resistorSeries = inputAt(4),
                                          .ctTolerance = inputAt(5),
                                          .resistorTolerance = inputAt(6),
                                          .fixedCt = inputAt(7)};
    output = {korvane::web::DesignOutputs(texts, separator)};
    input.clear();
    return 1;
}

// The design section's boxes before the designer types: one JSON text.
EMSCRIPTEN_KEEPALIVE int korvane_design_defaults(char16_t separator) {
    output = {korvane::web::DesignDefaults(separator)};
    return 1;
}

EMSCRIPTEN_KEEPALIVE const char16_t *korvane_output(int index) {
    return outputAt(index).data();
}

EMSCRIPTEN_KEEPALIVE std::size_t korvane_output_length(int index) {
    return outputAt(index).size();
}

} // extern "C"
