// The design's question as one table: each input the designer gives (a target, a choice, a
// list of parts, a tolerance) with its id, its command-line option, its parameter in the page's
// address, its caption, what its empty box shows, its guide, its help line and its kind; and,
// in designquestion.cpp, what its text means in the request, its default and its choices. The
// command line (its options, help, manual page and JSON), the design window and the page
// iterate over it; a new input is one entry here and its meaning there.
#pragma once

#include "calc/answers/designanswer.h"
#include "calc/design/designinput.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// How an input is given: a number typed in a box, one of a few choices, a list of parts, or a
// tolerance in per cent.
enum class InputKind { Number, Choice, List, Tolerance };

struct QuestionInput {
    DesignInput id; // its name, NameOf(id), is its key in the JSON and its box's name
    InputKind kind;
    // The command line's option, without its dashes; nullptr: none.
    const char *option;
    // The option's value as the help names it ("f"); nullptr: the option is a flag.
    const char16_t *valueName;
    // An option that makes a choice: the choice it makes ("atLeast"); nullptr: its value is
    // the input's own text, or for a choice the choice's name.
    const char16_t *chooses;
    // Whose text the value of an option that chooses is (--min-dead-time's is the dead time's).
    DesignInput valueOf;
    // Its parameter in the page's address; nullptr: the page does not ask for it. A choice that
    // the command line makes by a flag is "1" there when made.
    const char *parameter;
    const char16_t *caption;     // the box's label; nullptr: no window asks for it
    const char16_t *placeholder; // what its empty box shows, or nullptr
    // What it takes, for a tooltip and a screen reader; a series' choices and ranges follow it,
    // and with writingInGuide how it may be written (InputGuide).
    const char16_t *guide;
    // The option's line in the help: {default} stands for the design's default, {choices} for
    // a series' choices, {most} for the largest count, {parts} for the most values of a list.
    const char16_t *help;
    // Whether the guide goes on with how the input may be written (WritingExamples).
    bool writingInGuide = false;
};

// The inputs in the order the help lists their options.
// clang-format off
inline constexpr QuestionInput DesignQuestion[] = {
    {DesignInput::Frequency, InputKind::Number, "frequency", u"f", nullptr, DesignInput::Frequency,
        "f", u"频率", u"如 100k",
        u"想要的频率，单位 Hz，",
        u"目标振荡频率，如 100k、100kHz、0.1M", true},
    {DesignInput::FrequencyOf, InputKind::Choice, "per-output", nullptr, u"eachOutput",
        DesignInput::FrequencyOf, "per", u"频率指", nullptr,
        u"频率是振荡频率，还是每路输出的频率（振荡频率的一半）",
        u"--frequency 是每路输出的频率（振荡频率的一半）"},
    {DesignInput::DeadTime, InputKind::Number, "dead-time", u"d", nullptr, DesignInput::DeadTime,
        "d", u"死区时间", u"如 500n",
        u"想要的死区时间，单位 s，",
        u"目标死区时间，如 500n、0.5u、0.5μs", true},
    {DesignInput::DeadTimeMode, InputKind::Choice, "min-dead-time", u"D", u"atLeast",
        DesignInput::DeadTime, "mode", u"死区要求", nullptr,
        u"死区时间是目标 ± 偏差，还是至少这么长：按元件误差的每个极端都要达到，"
        u"频率误差也都在上限之内",
        u"代替 --dead-time：死区时间至少为 D，按元件误差的每个极端都要达到"},
    {DesignInput::Deviation, InputKind::Number, "deviation", u"p", nullptr, DesignInput::Deviation,
        "dev", u"死区偏差", nullptr,
        u"死区时间允许偏离目标的百分数，如 ±10%",
        u"死区时间允许的偏差 ±%，默认 {default}"},
    {DesignInput::MaxFrequencyError, InputKind::Number, "max-frequency-error", u"P", nullptr,
        DesignInput::MaxFrequencyError, "fe", u"频率误差上限", nullptr,
        u"死区“至少”时：按元件误差的每个极端，频率误差都不超过的百分数，如 ±10%",
        u"与 --min-dead-time 一起：按元件误差的每个极端，频率误差都不超过 ±P%，默认 {default}"},
    {DesignInput::ResistorSeries, InputKind::Choice, "r-series", u"E..", nullptr,
        DesignInput::ResistorSeries, "rs", u"电阻系列", nullptr,
        u"RT 和 RD 取自的电阻系列：", // the series and the ranges of RT and RD follow
        u"RT 和 RD 的电阻系列：{choices}，默认 {default}"},
    {DesignInput::CapacitorSeries, InputKind::Choice, "c-series", u"E..", nullptr,
        DesignInput::CapacitorSeries, "cs", u"电容系列", nullptr,
        u"CT 取自的电容系列：", // the series and CT's range follow
        u"CT 的电容系列：{choices}，默认 {default}"},
    {DesignInput::CtTolerance, InputKind::Tolerance, "ct-tolerance", u"P", nullptr,
        DesignInput::CtTolerance, "ctol", u"CT 误差", nullptr,
        u"CT 的误差百分数，用于算出频率和死区时间的范围，如 ±5%",
        u"CT 的误差 ±%，如 5、5%、±5%，默认 {default}"},
    {DesignInput::ResistorTolerance, InputKind::Tolerance, "r-tolerance", u"P", nullptr,
        DesignInput::ResistorTolerance, "rtol", u"电阻误差", nullptr,
        u"RT 和 RD 的误差百分数，用于算出频率和死区时间的范围，如 ±1%",
        u"RT 和 RD 的误差 ±%，默认 {default}"},
    {DesignInput::Formula, InputKind::Choice, "formula", u"program|datasheet", nullptr,
        DesignInput::Formula, "fm", u"公式", nullptr,
        u"排序、筛选和误差所用的公式：本程序公式，或数据手册近似式 f = 1 / (CT · (0.7 · RT + 3 · RD))",
        u"排序、筛选和误差所用的公式：program（本程序公式，默认）或 datasheet（数据手册近似式）"},
    {DesignInput::Rank, InputKind::Choice, "rank", u"dead-time|frequency", nullptr,
        DesignInput::Rank, "rank", u"合格的先按", nullptr,
        u"死区“至少”时，合格的组合先按什么排：最长死区时间最短的在前（留下的占空比最多），"
        u"或最坏频率误差最小的在前",
        u"与 --min-dead-time 一起，合格的组合先按什么排：dead-time（最长死区时间最短的在前，"
        u"留下的占空比最多，默认）或 frequency（最坏频率误差最小的在前）"},
    {DesignInput::Count, InputKind::Number, "count", u"n", nullptr, DesignInput::Count,
        nullptr, nullptr, nullptr, nullptr,
        u"列出几组，1 到 {most}，默认 {default}"},
    {DesignInput::FixedCt, InputKind::List, "ct", u"CT", nullptr, DesignInput::FixedCt,
        "fct", u"已有 CT", u"可不填，如 472",
        u"手头已有的 CT，一个或几个，用空格或“;”分开，写代码或数值，如 472、4n7；"
        u"不填则从电容系列中选",
        u"已有的 CT，一个或几个，用空格或“;”分开，写法与窗口的 CT 框相同（如 472、4n7），"
        u"最多 {parts} 个；"
        u"不给则从电容系列中选"},
    {DesignInput::FixedRt, InputKind::List, "rt", u"RT", nullptr, DesignInput::FixedRt,
        "frt", u"已有 RT", u"可不填，kΩ",
        u"手头已有的 RT，一个或几个，用空格或“;”分开，单位 kΩ，如 4.7、4k7；不填则从电阻系列中选",
        u"已有的 RT（kΩ），一个或几个，写法与窗口的 RT 框相同（如 4.7、4k7），最多 {parts} 个；"
        u"不给则从电阻系列中选"},
    {DesignInput::FixedRd, InputKind::List, "rd", u"RD", nullptr, DesignInput::FixedRd,
        "frd", u"已有 RD", u"可不填，Ω",
        u"手头已有的 RD，一个或几个，用空格或“;”分开，单位 Ω，如 100、0；不填则从电阻系列中选",
        u"已有的 RD（Ω），一个或几个，写法与窗口的 RD 框相同（如 100、0），最多 {parts} 个；"
        u"不给则从电阻系列中选"},
    {DesignInput::BoardCt, InputKind::Number, "board-ct", u"CT", nullptr, DesignInput::BoardCt,
        "bct", u"实测 CT", u"可不填",
        u"已搭好并实测的电路的 CT，与实测 RT、RD 和实测频率一起校准公式，",
        u"已搭好并实测的电路的 CT，写法与窗口的 CT 框相同；与 --board-rt、--board-rd、"
        u"--measured-frequency 一起校准公式", true},
    {DesignInput::BoardRt, InputKind::Number, "board-rt", u"RT", nullptr, DesignInput::BoardRt,
        "brt", u"实测 RT", u"kΩ",
        u"实测电路的 RT，单位 kΩ，",
        u"实测电路的 RT（kΩ）", true},
    {DesignInput::BoardRd, InputKind::Number, "board-rd", u"RD", nullptr, DesignInput::BoardRd,
        "brd", u"实测 RD", u"Ω",
        u"实测电路的 RD，单位 Ω，",
        u"实测电路的 RD（Ω）", true},
    {DesignInput::MeasuredFrequency, InputKind::Number, "measured-frequency", u"f", nullptr,
        DesignInput::MeasuredFrequency, "mf", u"实测频率", u"如 93.1k",
        u"实测电路的频率（频率指每路输出时为每路输出的频率），单位 Hz；此后每个频率都乘以"
        u"实测频率与公式之比 k_f，",
        u"实测电路的振荡频率（用 --per-output 时为每路输出的频率），如 93.1k；此后每个频率都"
        u"乘以 k_f = 实测频率 / 公式的频率", true},
    {DesignInput::MeasuredDeadTime, InputKind::Number, "measured-dead-time", u"d", nullptr,
        DesignInput::MeasuredDeadTime, "md", u"实测死区", u"可不填",
        u"实测电路的死区时间，单位 s；此后每个死区时间都乘以实测值与 1.3 · RD · CT 之比 k_d，",
        u"实测电路的死区时间，如 520n；此后每个死区时间都乘以 k_d = 实测死区时间 / "
        u"(1.3 · RD · CT)，默认 k_d = 1", true},
    {DesignInput::Trim, InputKind::Choice, "trim", nullptr, u"trim", DesignInput::Trim,
        "trim", u"RT 用", nullptr,
        u"RT 是一个固定电阻，还是固定电阻与微调电阻（100 Ω 到 100 kΩ）串联：列出在每个角点、"
        u"按两个公式都能调到目标的组合，微调电阻最小的在前",
        u"RT 由电阻系列的固定电阻与 100 Ω 到 100 kΩ（1-2-5）的微调电阻串联：列出在每个角点、"
        u"按两个公式（校准后只按校准的公式）都能调到目标的组合，微调电阻最小的在前"},
    {DesignInput::TrimTolerance, InputKind::Tolerance, "trim-tolerance", u"P", nullptr,
        DesignInput::TrimTolerance, "ttol", u"微调电阻误差", nullptr,
        u"微调电阻的误差百分数，如 ±20%",
        u"与 --trim 一起：微调电阻的误差 ±%，默认 {default}"},
};
// clang-format on

inline constexpr std::size_t QuestionSize = std::size(DesignQuestion);
static_assert(QuestionSize == DesignInputNames.size(), "every input has its entry");

// The entry of an input.
constexpr const QuestionInput &InputOf(DesignInput id) {
    for (const QuestionInput &input : DesignQuestion)
        if (input.id == id)
            return input;
    return DesignQuestion[0];
}

// One of a choice's options: its name in the address and on the command line ("atLeast",
// "E24"), its caption in a window's list, and what the JSON's question states of it (its name,
// or for a formula the formula itself).
struct InputChoice {
    std::u16string name;
    std::u16string caption;
    std::u16string stated;
};

// The choices of a choice, in the order a list offers them; none for the other kinds.
std::vector<InputChoice> ChoicesOf(DesignInput id);
// "E6、E12 或 E24", "program 或 datasheet": the names of a choice's choices.
std::u16string ChoiceNames(DesignInput id);

// Puts the text of an input into the request, as its meaning there says: a box's, a list's or
// a tolerance's text, or for a choice the name of one of its choices. False where a choice's
// text names none of them, which leaves the request's choice as it was. Every face fills its
// request through this, so that each input's text is taken in one place.
bool PutInput(DesignRequest &request, DesignInput id, std::u16string_view text);

// The input of a name, NameOf(id) ("fixedCt"); none where no input has it.
std::optional<DesignInput> InputNamed(std::u16string_view name);

// Each mode of the dead time reads its own bound: a face that keeps both boxes, the other's
// greyed as typed, leaves the other's text out of the request with this.
void KeepModesBound(DesignRequest &request);

// What the request holds of an input, as its text or its choice's name: the text given, or
// the design's default written as its box holds it before the designer types ("±10%"); none
// where the request does not read it (the deviation with a floor for the dead time, a list
// left blank) or there is no default (the targets, before they are typed).
std::optional<std::u16string> GivenText(const DesignRequest &request, DesignInput id);

// What the JSON's question states of an input: its GivenText, or for a choice what the choice
// states.
std::optional<std::u16string> StatedText(const DesignRequest &request, DesignInput id);

// The design's default of an input as its box holds it before the designer types: "±10%",
// "E24", "target"; empty where there is none.
std::u16string DefaultText(DesignInput id, char16_t decimalSeparator);

// The input's line in the help, its {default}, {choices}, {most} and {parts} written out.
std::u16string HelpOf(const QuestionInput &input);

// The input's whole guide: its own, and where it ends in a colon or a comma what follows it:
// how a target may be written, the series and the ranges they take parts in.
std::u16string InputGuide(const QuestionInput &input);

} // namespace korvane
