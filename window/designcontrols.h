// The design window's controls as one table: kind, caption, what a box shows when empty, and
// what each takes or shows in words for screen readers (with what calc/ writes of it); with the
// list's menu and how the calculator's window opens it (the list's columns are calc/'s,
// DesignRowColumns).
#pragma once

#include "calc/answers/designquestion.h"
#include "calc/design/designinput.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvane::designcontrols {

enum class Kind { TextBox, Choice, List, Note, Picture, Button };

struct Control {
    std::u16string_view name; // its objectName
    Kind kind;
    const char16_t *caption;     // a box's or choice's label, a button's text; its accessible name
    const char16_t *placeholder; // what an empty box, list or picture shows, or nullptr
    const char16_t *description; // what it takes or shows
    // The input of the design's question it asks for, if it asks for one; its texts are that
    // input's own.
    std::optional<DesignInput> input = std::nullopt;
};

// The control that asks for an input of the design's question, as the question's table has it.
constexpr Control asking(DesignInput id) {
    const QuestionInput &input = InputOf(id);
    return {NameOf(id),    input.kind == InputKind::Choice ? Kind::Choice : Kind::TextBox,
            input.caption, input.placeholder,
            input.guide,   id};
}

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

// The controls in tab order; notes take no focus. Those that ask for an input of the design's
// question (calc/answers/designquestion.h) take its texts.
// clang-format off
inline constexpr Control design[] = {
    asking(DesignInput::Frequency),
    asking(DesignInput::FrequencyOf),
    asking(DesignInput::DeadTime),
    asking(DesignInput::DeadTimeMode),
    asking(DesignInput::Formula),
    asking(DesignInput::Deviation),
    asking(DesignInput::MaxFrequencyError),
    asking(DesignInput::FixedCt),
    asking(DesignInput::CapacitorSeries),
    asking(DesignInput::CtTolerance),
    asking(DesignInput::FixedRt),
    asking(DesignInput::ResistorSeries),
    asking(DesignInput::ResistorTolerance),
    asking(DesignInput::FixedRd),
    asking(DesignInput::Rank),
    asking(DesignInput::Trim),
    asking(DesignInput::TrimTolerance),
    asking(DesignInput::BoardCt),
    asking(DesignInput::BoardRt),
    asking(DesignInput::BoardRd),
    asking(DesignInput::MeasuredFrequency),
    asking(DesignInput::MeasuredDeadTime),
    {u"boardFromCalculator", Kind::Button, u"取计算器的值", nullptr,
        u"把计算器的 CT、RT、RD 填入实测电路的三个框"},
    {u"candidates", Kind::List, u"候选组合",
        u"在上面填写想要的频率和死区时间，这里就列出最接近的标准 CT、RT、RD",
        u"最接近目标的标准 CT、RT、RD，最好的在前；回车或双击把所选一行代入计算器；"
        u"点击列标题或在右键菜单中按该列排序，Ctrl+C 复制所选一行"},
    {u"noneWithin", Kind::Note, u"说明", nullptr,
        u"说明下面列出的是哪些组合：死区时间都不在允许偏差之内时，最接近的组合仍离目标很远时，"
        u"或略去了频率超出数据手册范围的更接近的组合时"},
    {u"reason", Kind::Note, u"无法选出", nullptr,
        u"目标读不出或达不到时，说明原因"},
    {u"spread", Kind::Note, u"误差范围", nullptr,
        u"按元件误差，所选一行的频率、死区时间和最大占空比可能的范围"},
    {u"waveform", Kind::Picture, u"波形", u"选中列表中的一行，这里画出它的波形",
        u"所选一行的 CT 电压、时钟脉冲和输出 A、B，两个振荡周期"},
    {u"apply", Kind::Button, u"代入计算器", nullptr,
        u"把所选一行的 CT、RT、RD 填入计算器并计算"},
    {u"closeButton", Kind::Button, u"关闭", nullptr,
        u"关闭本窗口，计算器不受影响"},
};
// clang-format on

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
constexpr std::size_t place(std::u16string_view name) {
    for (std::size_t i = 0; i < std::size(design); ++i)
        if (name == design[i].name)
            return i;
    throw std::out_of_range("no control of that name");
}

static_assert(std::all_of(std::begin(design), std::end(design),
                          [](const Control &c) { return c.description; }));

// A control's whole guide: an input's as the question's table gives it, another's its
// description.
inline std::u16string ControlGuide(std::size_t at) {
    if (design[at].input)
        return InputGuide(InputOf(*design[at].input));
    return {design[at].description};
}

} // namespace korvane::designcontrols
