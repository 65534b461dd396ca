// libFuzzer target: any three texts and either separator give one of the fault texts twice,
// or a frequency text and a dead-time text that read back as finite numbers with their units.
#include "oscillator.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Bytes below 0x80 are code units of their own, so the fuzzer reaches ASCII texts quickly;
// a higher byte takes the next two as any 16-bit code unit, lone surrogates included.
// A newline ends a text.
std::u16string nextText(const std::uint8_t *&data, const std::uint8_t *end) {
    std::u16string text;
    while (data < end) {
        const std::uint8_t byte = *data++;
        if (byte == '\n')
            break;
        if (byte < 0x80) {
            text.push_back(byte);
        } else if (end - data >= 2) {
            text.push_back(static_cast<char16_t>(data[0] << 8 | data[1]));
            data += 2;
        }
    }
    return text;
}

bool isFault(std::u16string_view text) {
    return text == u"无效" || text == u"非数字" || text == u"超出范围";
}

// "number" + suffix, the number a finite one in the separator's notation.
bool isNumberWith(std::u16string_view text, std::u16string_view suffix, char16_t separator) {
    if (text.size() <= suffix.size() || text.substr(text.size() - suffix.size()) != suffix)
        return false;
    const std::u16string_view number = text.substr(0, text.size() - suffix.size());
    if (number.front() == u' ' || number.back() == u' ')
        return false;
    const korvane::NumberReading reading = korvane::TextToNumber(number, separator);
    return reading.isNumber() && std::isfinite(reading.value);
}

bool isDeadTime(std::u16string_view text, char16_t separator) {
    for (const std::u16string_view unit : {u" ns", u" μs", u" ms", u" s"})
        if (isNumberWith(text, unit, separator))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t *end = data + size;
    const char16_t separator = (*data++ & 1) ? u',' : u'.';
    const std::u16string ct = nextText(data, end);
    const std::u16string rt = nextText(data, end);
    const std::u16string rd = nextText(data, end);
    const korvane::OscillatorDisplay shown = korvane::ComputeOscillator(ct, rt, rd, separator);
    const bool faultTwice = isFault(shown.frequency) && shown.frequency == shown.deadTime;
    const bool results =
        isNumberWith(shown.frequency, u" KHZ", separator) && isDeadTime(shown.deadTime, separator);
    if (!faultTwice && !results)
        std::abort();
    return 0;
}
