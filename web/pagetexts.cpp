// Writes what the page shows of the calculator's window, from the window's own control table:
// each control's caption and each box's typing guide, as "name_caption" and "name_guide"
// lines with a tab before the text, in UTF-8 and escaped for HTML. Of the design window's
// table the same, as "name_designCaption", "name_designPlaceholder" and "name_designGuide",
// its list's header cells as "design_columns" (from calc/'s table of a row's columns) and its
// choices' names as "name_designChoice".
// The site's build puts them into the page, so that the page and the windows say the same,
// from one table each.
#include "calc/sentences/designcolumns.h"
#include "calc/sentences/designtext.h"
#include "window/controls.h"
#include "window/designcontrols.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace {

// A text of the table in UTF-8, escaped for HTML; the table holds no surrogates.
std::string htmlText(std::u16string_view text) {
    std::string out;
    for (const char16_t c : text) {
        if (c == u'&')
            out += "&amp;";
        else if (c == u'<')
            out += "&lt;";
        else if (c == u'>')
            out += "&gt;";
        else if (c == u'"')
            out += "&quot;";
        else if (c < 0x80)
            out += static_cast<char>(c);
        else if (c < 0x800)
            out += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        else
            out +=
                {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                 static_cast<char>(0x80 | (c & 0x3F))};
    }
    return out;
}

void designTexts() {
    using namespace korvane;
    std::printf("design_title\t%s\n", htmlText(designcontrols::title).c_str());
    for (const designcontrols::Control &c : designcontrols::design) {
        std::printf("%s_designCaption\t%s\n", c.name, htmlText(c.caption).c_str());
        if (c.placeholder)
            std::printf("%s_designPlaceholder\t%s\n", c.name, htmlText(c.placeholder).c_str());
        // The targets' guides end with how they may be written, as the window's do.
        std::u16string guide = c.description;
        if (std::string_view(c.name) == "frequency")
            guide += WritingExamples(DesignInput::Frequency);
        else if (std::string_view(c.name) == "deadTime")
            guide += WritingExamples(DesignInput::DeadTime);
        std::printf("%s_designGuide\t%s\n", c.name, htmlText(guide).c_str());
    }
    // The list's header cells, each with its column's id, name and unit for the page's cells
    // and the rows' spoken texts.
    std::string header;
    for (const DesignColumn &column : DesignRowColumns())
        if (column.listed()) {
            header += std::string("<th scope=\"col\" data-column=\"") + column.id +
                      "\" data-name=\"" + htmlText(column.caption.name) + '"';
            if (!column.caption.unit.empty())
                header += " data-unit=\"" + htmlText(column.caption.unit) + '"';
            header += '>' + htmlText(HeaderText(column.caption)) + "</th>";
        }
    std::printf("design_columns\t%s\n", header.c_str());
    const std::pair<const char *, std::u16string_view> choices[] = {
        {"oscillator", FrequencyName(FrequencyTarget::Oscillator)},
        {"eachOutput", FrequencyName(FrequencyTarget::EachOutput)},
        {"target", DeadTimeModeName(DeadTimeMode::Target)},
        {"atLeast", DeadTimeModeName(DeadTimeMode::AtLeast)},
        {"program", FormulaName(DesignFormula::Program)},
        {"datasheet", FormulaName(DesignFormula::Datasheet)},
    };
    for (const auto &[name, text] : choices)
        std::printf("%s_designChoice\t%s\n", name, htmlText(text).c_str());
}

} // namespace

int main() {
    for (const korvane::controls::Control &c : korvane::controls::form1) {
        std::printf("%s_caption\t%s\n", c.name, htmlText(c.caption).c_str());
        if (c.description)
            std::printf("%s_guide\t%s\n", c.name, htmlText(c.description).c_str());
    }
    designTexts();
    return 0;
}
