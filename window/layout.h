// The window's controls as one table: kind, caption, place in twips, font and colour.
#pragma once

namespace korvane::layout {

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
    const char *buddy; // the box a label names, or nullptr
};

inline constexpr int twipsPerPixel = 15;
inline constexpr int clientWidth = 4965;
inline constexpr int clientHeight = 3810;

// In tab order.
// clang-format off
inline constexpr Control controls[] = {
    // name       kind           caption           left  top   width height face        pt     ink           buddy
    {"CT",       Kind::TextBox, u"",              2160, 0,    1695, 615, Face::Song, 18,    Ink::System,  nullptr},
    {"Label1",   Kind::Label,   u"5脚电容 CT",    120,  120,  1815, 615, Face::Kai,  15.75, Ink::Blue,    "CT"},
    {"Label2",   Kind::Label,   u"5-6脚电阻 RT",  120,  840,  2055, 615, Face::Kai,  15,    Ink::Blue,    "RT"},
    {"RT",       Kind::TextBox, u"",              2160, 720,  1695, 615, Face::Song, 18,    Ink::System,  nullptr},
    {"Label3",   Kind::Label,   u"5、7脚电阻RD",  120,  1560, 2055, 615, Face::Kai,  15,    Ink::Blue,    "RD"},
    {"RD",       Kind::TextBox, u"",              2160, 1440, 1695, 615, Face::Song, 18,    Ink::System,  nullptr},
    {"Label4",   Kind::Label,   u"震荡频率 F",    120,  2400, 1935, 615, Face::Kai,  15.75, Ink::Magenta, "F"},
    {"F",        Kind::ResultBox, u"",            2160, 2280, 1695, 615, Face::Song, 15,    Ink::Red,     nullptr},
    {"Label5",   Kind::Label,   u"死区时间 T",    120,  3120, 1815, 615, Face::Kai,  15.75, Ink::Magenta, "T"},
    {"T",        Kind::ResultBox, u"",            2160, 3000, 1695, 615, Face::Song, 15,    Ink::Red,     nullptr},
    {"Label6",   Kind::Label,   u"如103等",       3840, 120,  1575, 375, Face::Song, 14.25, Ink::System,  nullptr},
    {"Label7",   Kind::Label,   u"kΩ",            3960, 720,  855,  615, Face::Song, 26.25, Ink::System,  nullptr},
    {"Label8",   Kind::Label,   u"Ω",             3960, 1440, 615,  615, Face::Song, 26.25, Ink::System,  nullptr},
    {"Command1", Kind::Button,  u"计算",          3960, 2400, 855,  495, Face::Song, 12,    Ink::System,  nullptr},
    {"Command2", Kind::Button,  u"结束",          3960, 3120, 855,  495, Face::Song, 12,    Ink::System,  nullptr},
};
// clang-format on

} // namespace korvane::layout
