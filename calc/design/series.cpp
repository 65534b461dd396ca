/*
 * Keeps one decade of each series as a constant table and translates between a series, its table
 * and its name. DecadeOf pairs a table with the number of digits its values are written in, and
 * hands out a view of it, not a copy. Names are read in two steps: seriesNumber turns the text
 * into the number after the letter, then the switch for capacitors or resistors accepts only the
 * numbers that its own parts come in. A new series therefore needs its table, its DecadeOf and
 * NameOf cases and its number in the matching switch.
 */
#include "calc/design/series.h"

#include "calc/numbers/chars.h"

#include <array>

namespace korvane {

namespace {

// E12 is every other value of E24 and E6 every other value of E12, E96 every other of E192 and
// E48 every other of E96; the tables are written out as the standard prints them, since E24's
// values are not all the rounded powers of ten, nor is E192's 920.
constexpr std::array<int, 6> e6 = {10, 15, 22, 33, 47, 68};
// The sizes are written by hand: a list longer than its size does not compile, but a shorter one
// is filled up with zeros, so recount when a table changes.
constexpr std::array<int, 12> e12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
// 27 shows why these are not computed: it stands at index 10, where 10^(10/24) is 2.61 and would
// round to 26.
constexpr std::array<int, 24> e24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                     33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
// From here on values have three digits, and a two-digit series is not contained in them: 4.7 is
// 47 in e24, while its neighbours here are 464 and 487.
constexpr std::array<int, 48> e48 = {
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
    215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
    464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr std::array<int, 96> e96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
// 920 stands at index 185, where 10^(185/192) is about 9.195 and would round to 919.
constexpr std::array<int, 192> e192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120,
    121, 123, 124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145,
    147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176,
    178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213,
    215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258,
    261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312,
    316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370, 374, 379,
    383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459,
    464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673,
    681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816,
    825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

// "E12", "e12", "Ｅ１２" as the number after the letter; 0 for any other text.
int seriesNumber(std::u16string_view name) {
    name = TrimBlanks(name);
    // The length is tested first, so that name[0] exists and at least one character follows it; a
    // lone "E" gives 0.
    if (name.size() < 2 || (AsciiForm(name[0]) != u'E' && AsciiForm(name[0]) != u'e'))
        return 0;
    int number = 0;
    for (const char16_t c : name.substr(1)) {
        const char16_t digit = AsciiForm(c);
        // The bound on number is tested before the next digit is added, so it never grows past
        // 1000 * 10 + 9 and cannot overflow, however long the text. A blank or letter among the
        // digits refuses the whole name, while a leading zero does not: "E012" gives 12.
        if (digit < u'0' || digit > u'9' || number > 1000)
            return 0;
        number = number * 10 + (digit - u'0');
    }
    return number;
}

} // namespace

// The span points into a table that lasts as long as the program, so callers may keep it. The last
// series leaves the switch by break, which gives every path a return without a default that would
// hide a missing case from compiler warnings.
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

// The digit count has to match the table: 105 means 1.05 only with 3 beside it, and with 2 it
// would be taken as 10.5.
SeriesDecade DecadeOf(ResistorSeries series) {
    switch (series) {
    case ResistorSeries::E12:
        return {e12, 2};
    case ResistorSeries::E24:
        return {e24, 2};
    case ResistorSeries::E48:
        return {e48, 3};
    case ResistorSeries::E96:
        return {e96, 3};
    case ResistorSeries::E192:
        break;
    }
    return {e192, 3};
}

// Gives the spelling that CapacitorSeriesNamed reads back to the same series.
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
    case ResistorSeries::E48:
        return u"E48";
    case ResistorSeries::E96:
        return u"E96";
    case ResistorSeries::E192:
        break;
    }
    return u"E192";
}

// Refuses a series that only resistors have: "E96" gives 96, which no case here takes. The 0 of an
// unreadable name falls to the default too.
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

// "E6" reads as 6 but is refused here, since resistors start at E12.
std::optional<ResistorSeries> ResistorSeriesNamed(std::u16string_view name) {
    switch (seriesNumber(name)) {
    case 12:
        return ResistorSeries::E12;
    case 24:
        return ResistorSeries::E24;
    case 48:
        return ResistorSeries::E48;
    case 96:
        return ResistorSeries::E96;
    case 192:
        return ResistorSeries::E192;
    default:
        return std::nullopt;
    }
}

} // namespace korvane
