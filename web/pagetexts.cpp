// Writes what the page shows of the calculator's window, from the window's own control table:
// each control's caption and each box's typing guide, as "name_caption" and "name_guide"
// lines with a tab before the text, in UTF-8 and escaped for HTML. Of the design's question
// (calc/answers/designquestion.h) and the design window's other controls the same, as
// "name_designCaption", "name_designPlaceholder" and "name_designGuide", its list's header
// cells as "design_columns" (from calc/'s table of a row's columns), the choices' captions as
// "name_designChoice" and the question for the page's script as "design_question".
// The site's build puts them into the page, so that the page and the windows say the same,
// from one table each.
#include "calc/answers/designquestion.h"
#include "calc/numbers/chars.h"
#include "calc/sentences/designcolumns.h"
#include "calc/sentences/designtext.h"
#include "window/controls.h"
#include "window/designcontrols.h"

#include <cstdio>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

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

// The design's question as the page's script takes it: for each input it asks for, its name,
// its parameter in the address, its kind and, for a choice the command line makes by a flag,
// the choice it makes; a JSON array, as an attribute of the form holds it.
std::u16string questionJson() {
    using namespace korvane;
    const auto quoted = [](std::u16string_view text) { return Join({u"\"", text, u"\""}); };
    constexpr std::u16string_view kinds[] = {u"number", u"choice", u"list", u"tolerance"};
    std::u16string json = u"[";
    for (const QuestionInput &input : DesignQuestion) {
        if (!input.parameter)
            continue;
        const std::string_view parameter = input.parameter;
        json +=
            Join({json.size() > 1 ? u"," : u"", u"{\"name\":", quoted(NameOf(input.id)),
                  u",\"parameter\":", quoted(std::u16string(parameter.begin(), parameter.end())),
                  u",\"kind\":", quoted(kinds[static_cast<std::size_t>(input.kind)])});
        if (input.chooses && !input.valueName)
            json += Join({u",\"flag\":", quoted(input.chooses)});
        json += u"}";
    }
    return json + u"]";
}

void designTexts() {
    using namespace korvane;
    std::printf("design_title\t%s\n", htmlText(designcontrols::title).c_str());
    std::printf("design_question\t%s\n", htmlText(questionJson()).c_str());
    for (const QuestionInput &input : DesignQuestion) {
        if (!input.caption)
            continue;
        const std::string name = htmlText(NameOf(input.id));
        std::printf("%s_designCaption\t%s\n", name.c_str(), htmlText(input.caption).c_str());
        if (input.placeholder)
            std::printf("%s_designPlaceholder\t%s\n", name.c_str(),
                        htmlText(input.placeholder).c_str());
        // The targets' guides end with how they may be written, as the window's do; a choice's
        // is its own alone, without the series and ranges the window's tooltip adds.
        const std::u16string guide =
            input.kind == InputKind::Choice ? std::u16string(input.guide) : InputGuide(input);
        std::printf("%s_designGuide\t%s\n", name.c_str(), htmlText(guide).c_str());
    }
    for (const designcontrols::Control &c : designcontrols::design) {
        if (c.input)
            continue;
        const std::string name = htmlText(c.name);
        std::printf("%s_designCaption\t%s\n", name.c_str(), htmlText(c.caption).c_str());
        std::printf("%s_designGuide\t%s\n", name.c_str(), htmlText(c.description).c_str());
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
    // The choices' captions, of the series too (which the page lists from the module), each
    // name once: two series share names.
    std::set<std::u16string> named;
    for (const QuestionInput &input : DesignQuestion)
        for (const InputChoice &each : ChoicesOf(input.id))
            if (named.insert(each.name).second)
                std::printf("%s_designChoice\t%s\n", htmlText(each.name).c_str(),
                            htmlText(each.caption).c_str());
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
