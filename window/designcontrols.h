// The design window's controls as one table: kind, caption, what a box shows when empty, and
// what each takes or shows in words for screen readers (with what calc/ writes of it); with the
// list's columns and how the calculator's window opens it.
#pragma once

#include "calc/design/designinput.h"
#include "calc/sentences/designtext.h"
#include "calc/sentences/sentence.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvane::designcontrols {

enum class Kind { TextBox, Choice, List, Note, Picture, Button };

struct Control {
    const char *name;
    Kind kind;
    const char16_t *caption;     // a box's or choice's label, a button's text; its accessible name
    const char16_t *placeholder; // what an empty box, list or picture shows, or nullptr
    const char16_t *description; // what it takes or shows
};

inline constexpr const char16_t *title = u"按目标选元件";
// The calculator's menu item and its shortcut, a key that no box's editing uses.
inline constexpr const char16_t *openCaption = u"按目标选元件…";
inline constexpr const char *openKey = "F8";
// What the guide of Form1's F adds about this window, after the key.
inline constexpr const char16_t *openGuide =
    u" 或右键菜单中的“按目标选元件…”：由想要的频率和死区时间选出标准的 CT、RT、RD";

// The key that brings the calculator forward while this window stays open (the calculator is a
// tool window, which Alt+Tab passes by), and what the list's guide says of it.
inline constexpr const char *backKey = "F8";
inline constexpr const char16_t *backGuide = u"回到计算器，本窗口仍开着"; // after the key

// The controls in tab order; notes take no focus.
// clang-format off
inline constexpr Control design[] = {
    {"frequency", Kind::TextBox, u"频率", u"如 100k",
        u"想要的频率，单位 Hz，"}, // and how it may be written
    {"frequencyOf", Kind::Choice, u"频率指", nullptr,
        u"频率是振荡频率，还是每路输出的频率（振荡频率的一半）"},
    {"deadTime", Kind::TextBox, u"死区时间", u"如 500n",
        u"想要的死区时间，单位 s，"}, // and how it may be written
    {"deadTimeMode", Kind::Choice, u"死区要求", nullptr,
        u"死区时间是目标 ± 偏差，还是至少这么长：按元件误差的每个极端都要达到，"
        u"频率误差也都在上限之内"},
    {"formula", Kind::Choice, u"公式", nullptr,
        u"排序、筛选和误差所用的公式：本程序公式，或数据手册近似式 f = 1 / (CT · (0.7 · RT + 3 · RD))"},
    {"deviation", Kind::TextBox, u"死区偏差", nullptr,
        u"死区时间允许偏离目标的百分数，如 ±10%"},
    {"maxFrequencyError", Kind::TextBox, u"频率误差上限", nullptr,
        u"死区“至少”时：按元件误差的每个极端，频率误差都不超过的百分数，如 ±10%"},
    {"fixedCt", Kind::TextBox, u"已有 CT", u"可不填，如 472",
        u"手头已有的 CT，一个或几个，用空格或“;”分开，写代码或数值，如 472、4n7；"
        u"不填则从电容系列中选"},
    {"capacitorSeries", Kind::Choice, u"电容系列", nullptr,
        u"CT 取自的电容系列："}, // the series and CT's range
    {"ctTolerance", Kind::TextBox, u"CT 误差", nullptr,
        u"CT 的误差百分数，用于算出频率和死区时间的范围，如 ±5%"},
    {"fixedRt", Kind::TextBox, u"已有 RT", u"可不填，kΩ",
        u"手头已有的 RT，一个或几个，用空格或“;”分开，单位 kΩ，如 4.7、4k7；不填则从电阻系列中选"},
    {"resistorSeries", Kind::Choice, u"电阻系列", nullptr,
        u"RT 和 RD 取自的电阻系列："}, // the series and the ranges of RT and RD
    {"resistorTolerance", Kind::TextBox, u"电阻误差", nullptr,
        u"RT 和 RD 的误差百分数，用于算出频率和死区时间的范围，如 ±1%"},
    {"fixedRd", Kind::TextBox, u"已有 RD", u"可不填，Ω",
        u"手头已有的 RD，一个或几个，用空格或“;”分开，单位 Ω，如 100、0；不填则从电阻系列中选"},
    {"candidates", Kind::List, u"候选组合",
        u"在上面填写想要的频率和死区时间，这里就列出最接近的标准 CT、RT、RD",
        u"最接近目标的标准 CT、RT、RD，最好的在前；回车或双击把所选一行代入计算器；"
        u"点击列标题或在右键菜单中按该列排序，Ctrl+C 复制所选一行"},
    {"noneWithin", Kind::Note, u"说明", nullptr,
        u"说明下面列出的是哪些组合：死区时间都不在允许偏差之内时，最接近的组合仍离目标很远时，"
        u"或略去了频率超出数据手册范围的更接近的组合时"},
    {"reason", Kind::Note, u"无法选出", nullptr,
        u"目标读不出或达不到时，说明原因"},
    {"spread", Kind::Note, u"误差范围", nullptr,
        u"按元件误差，所选一行的频率、死区时间和最大占空比可能的范围"},
    {"waveform", Kind::Picture, u"波形", u"选中列表中的一行，这里画出它的波形",
        u"所选一行的 CT 电压、时钟脉冲和输出 A、B，两个振荡周期"},
    {"apply", Kind::Button, u"代入计算器", nullptr,
        u"把所选一行的 CT、RT、RD 填入计算器并计算"},
    {"closeButton", Kind::Button, u"关闭", nullptr,
        u"关闭本窗口，计算器不受影响"},
};
// clang-format on

// The list's columns, left to right.
inline constexpr const char16_t *columns[] = {
    u"CT",       u"RT/kΩ",      u"RD/Ω",         u"F",
    u"T",        u"频率误差",   u"最坏频率误差", u"死区时间范围",
    u"每路输出", u"最大占空比", u"数据手册近似",
};

// What a reader hears before a row's first cell: its place in the list ("第 2 行，共 10 行："),
// then each cell after its column's name.
inline constexpr const char16_t *rowPlace = u"第 %1 行，共 %2 行：";

// The list's menu: copy the selected row or the whole list, with the columns' names first, and
// sort by a column, which a click on its header does too.
inline constexpr const char16_t *copyRow = u"复制";
inline constexpr const char16_t *copyAll = u"复制全部";
inline constexpr const char16_t *sortBy = u"排序";
inline constexpr const char16_t *ranking = u"按推荐顺序";
inline constexpr const char16_t *ascending = u"升序";
inline constexpr const char16_t *descending = u"降序";

// The place in the table of the control of that name. As a constant, a name that is not in
// the table does not build.
constexpr std::size_t place(std::string_view name) {
    for (std::size_t i = 0; i < std::size(design); ++i)
        if (name == design[i].name)
            return i;
    throw std::out_of_range("no control of that name");
}

static_assert(std::all_of(std::begin(design), std::end(design),
                          [](const Control &c) { return c.description; }));

// A control's whole guide: its description, and where it ends in a colon or a comma what calc/
// writes after it: how a target may be written, the series and the ranges they take parts in.
inline std::u16string GuideOf(std::size_t at) {
    const std::u16string_view description = design[at].description;
    if (at == place("frequency"))
        return Join({description, WritingExamples(DesignInput::Frequency)});
    if (at == place("deadTime"))
        return Join({description, WritingExamples(DesignInput::DeadTime)});
    if (at == place("capacitorSeries"))
        return Join({description, CapacitorSeriesGuide()});
    if (at == place("resistorSeries"))
        return Join({description, ResistorSeriesGuide()});
    return std::u16string(description);
}

} // namespace korvane::designcontrols
