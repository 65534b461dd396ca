/*
 * Looks up a box's description by comparing its name with the rows of a constant table; a name
 * that matches none gives an empty string.
 */
#include "descriptions.h"

namespace korvane {

namespace {

struct Description {
    const char *box;
    const char16_t *text;
};

// clang-format off
constexpr Description descriptions[] = {
    {"CT", u"输入定时电容的代码，单位皮法（pF）：两位有效数字加 10 的幂次，如 103 = 10 nF"},
    {"RT", u"输入定时电阻 RT，单位千欧（kΩ）"},
    {"RD", u"输入放电电阻 RD，单位欧姆（Ω）"},
    {"F",  u"算出的震荡频率，单位千赫（KHZ）"},
    {"T",  u"算出的死区时间，单位写在数值后（s、ms、μs 或 ns）"},
};
// clang-format on

} // namespace

QString boxDescription(const QString &boxName) {
    for (const Description &d : descriptions)
        if (boxName == QLatin1String(d.box))
            return QString::fromUtf16(d.text);
    return {};
}

} // namespace korvane
