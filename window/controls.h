// The window's controls as one table: kind, caption, place in twips, font, colour, the box a
// label names, and what a box takes or shows in words for screen readers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace korvane::controls {

enum class Kind { TextBox, ResultBox, Label, Button };
enum class Face { Song, Kai }; // "宋体" and "楷体_GB2312"
enum class Ink { System, Blue, Magenta, Red };

struct Control {
    const char *name;
    Kind kind;
    const char16_t *caption;
    int left, top, width, height; // twips, from the client area's top left
    Face face;
    double points;
    Ink ink;
    const char *buddy;           // the box a label names, or nullptr
    const char16_t *description; // what a box takes or shows, or nullptr
};

inline constexpr int twipsPerPixel = 15;
inline constexpr int clientWidth = 4965;
inline constexpr int clientHeight = 3810;

// Form1's controls, in tab order.
// clang-format off
inline constexpr Control form1[] = {
    // name       kind             caption           left  top   width height face        pt     ink           buddy  description
    {"CT",       Kind::TextBox,   u"",              2160, 0,    1695, 615, Face::Song, 18,    Ink::System,  nullptr,
        u"输入定时电容的代码，单位皮法（pF）：两位有效数字加 10 的幂次，如 103 = 10 nF"},
    {"Label1",   Kind::Label,     u"5脚电容 CT",    120,  120,  1815, 615, Face::Kai,  15.75, Ink::Blue,    "CT",  nullptr},
    {"Label2",   Kind::Label,     u"5-6脚电阻 RT",  120,  840,  2055, 615, Face::Kai,  15,    Ink::Blue,    "RT",  nullptr},
    {"RT",       Kind::TextBox,   u"",              2160, 720,  1695, 615, Face::Song, 18,    Ink::System,  nullptr,
        u"输入定时电阻 RT，单位千欧（kΩ）"},
    {"Label3",   Kind::Label,     u"5、7脚电阻RD",  120,  1560, 2055, 615, Face::Kai,  15,    Ink::Blue,    "RD",  nullptr},
    {"RD",       Kind::TextBox,   u"",              2160, 1440, 1695, 615, Face::Song, 18,    Ink::System,  nullptr,
        u"输入放电电阻 RD，单位欧姆（Ω）"},
    {"Label4",   Kind::Label,     u"震荡频率 F",    120,  2400, 1935, 615, Face::Kai,  15.75, Ink::Magenta, "F",   nullptr},
    {"F",        Kind::ResultBox, u"",              2160, 2280, 1695, 615, Face::Song, 15,    Ink::Red,     nullptr,
        u"算出的振荡频率，单位千赫（KHZ）"},
    {"Label5",   Kind::Label,     u"死区时间 T",    120,  3120, 1815, 615, Face::Kai,  15.75, Ink::Magenta, "T",   nullptr},
    {"T",        Kind::ResultBox, u"",              2160, 3000, 1695, 615, Face::Song, 15,    Ink::Red,     nullptr,
        u"算出的死区时间，单位写在数值后（s、ms、μs 或 ns）"},
    {"Label6",   Kind::Label,     u"如103等",       3840, 120,  1575, 375, Face::Song, 14.25, Ink::System,  nullptr, nullptr},
    {"Label7",   Kind::Label,     u"kΩ",            3960, 720,  855,  615, Face::Song, 26.25, Ink::System,  nullptr, nullptr},
    {"Label8",   Kind::Label,     u"Ω",             3960, 1440, 615,  615, Face::Song, 26.25, Ink::System,  nullptr, nullptr},
    {"Command1", Kind::Button,    u"计算",          3960, 2400, 855,  495, Face::Song, 12,    Ink::System,  nullptr, nullptr},
    {"Command2", Kind::Button,    u"结束",          3960, 3120, 855,  495, Face::Song, 12,    Ink::System,  nullptr, nullptr},
};
// clang-format on

// The place in the table of the control of that name. As a constant, a name that is not in
// the table does not build.
constexpr std::size_t place(std::string_view name) {
    for (std::size_t i = 0; i < std::size(form1); ++i)
        if (name == form1[i].name)
            return i;
    throw std::out_of_range("no control of that name");
}

// Every label's buddy is a control of the table.
static_assert(std::all_of(std::begin(form1), std::end(form1), [](const Control &c) {
    return c.buddy == nullptr || place(c.buddy) < std::size(form1);
}));

} // namespace korvane::controls
