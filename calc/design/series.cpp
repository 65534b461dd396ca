#include "calc/design/series.h"

#include "calc/numbers/chars.h"

#include <array>

namespace korvane {

namespace {

// E12 is every other value of E24 and E6 every other value of E12; the tables are written out
// as the standard prints them, since E24's values are not all the rounded powers of ten.
constexpr std::array<int, 6> e6 = {10, 15, 22, 33, 47, 68};
constexpr std::array<int, 12> e12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> e24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                     33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 96> e96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

// "E12", "e12", "Ｅ１２" as the number after the letter; 0 for any other text.
int seriesNumber(std::u16string_view name) {
    name = TrimBlanks(name);
    if (name.size() < 2 || (AsciiForm(name[0]) != u'E' && AsciiForm(name[0]) != u'e'))
        return 0;
    int number = 0;
    for (const char16_t c : name.substr(1)) {
        const char16_t digit = AsciiForm(c);
        if (digit < u'0' || digit > u'9' || number > 1000)
            return 0;
        number = number * 10 + (digit - u'0');
    }
    return number;
}

} // namespace

SeriesDecade DecadeOf(CapacitorSeries series) {
    switch (series) {
    case CapacitorSeries::E6:
        return {e6, 2};
    case CapacitorSeries::E12:
        return {e12, 2};
    case CapacitorSeries::E24:
        break;
    }
    return {e24, 2};
}

SeriesDecade DecadeOf(ResistorSeries series) {
    switch (series) {
    case ResistorSeries::E12:
        return {e12, 2};
    case ResistorSeries::E24:
        return {e24, 2};
    case ResistorSeries::E96:
        break;
    }
    return {e96, 3};
}

std::u16string_view NameOf(CapacitorSeries series) {
    switch (series) {
    case CapacitorSeries::E6:
        return u"E6";
    case CapacitorSeries::E12:
        return u"E12";
    case CapacitorSeries::E24:
        break;
    }
    return u"E24";
}

std::u16string_view NameOf(ResistorSeries series) {
    switch (series) {
    case ResistorSeries::E12:
        return u"E12";
    case ResistorSeries::E24:
        return u"E24";
    case ResistorSeries::E96:
        break;
    }
    return u"E96";
}

std::optional<CapacitorSeries> CapacitorSeriesNamed(std::u16string_view name) {
    switch (seriesNumber(name)) {
    case 6:
        return CapacitorSeries::E6;
    case 12:
        return CapacitorSeries::E12;
    case 24:
        return CapacitorSeries::E24;
    default:
        return std::nullopt;
    }
}

std::optional<ResistorSeries> ResistorSeriesNamed(std::u16string_view name) {
    switch (seriesNumber(name)) {
    case 12:
        return ResistorSeries::E12;
    case 24:
        return ResistorSeries::E24;
    case 96:
        return ResistorSeries::E96;
    default:
        return std::nullopt;
    }
}

} // namespace korvane
