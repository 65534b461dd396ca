// The design search as the web page calls it, bound with embind: the design's own module,
// which the page fetches after the calculator's, once the design is used or a link asks for it.
#include "calc/answers/designquestion.h"
#include "web/designoutputs.h"
#include "web/tojs.h"

#include "calc/design/designinput.h"

#include <emscripten/bind.h>

#include <cstddef>
#include <optional>
#include <string>

namespace korvane::web {

namespace {

// The design section's answer for its boxes, an object with a text for each input it asks
// for, under the input's name in the design's question.
val designForPage(const val &targets, const std::u16string &separator) {
    DesignTexts texts;
    for (const QuestionInput &input : DesignQuestion) {
        const std::u16string_view name = NameOf(input.id);
        const val text = targets[std::string(name.begin(), name.end())];
        if (!text.isUndefined() && !text.isNull())
            texts.emplace_back(input.id, boxText(text.as<std::u16string>()));
    }
    return toJs(DesignOutputs(texts, separatorOf(separator)));
}

// What the design section's boxes hold before the designer types.
val defaultsForPage(const std::u16string &separator) {
    return toJs(DefaultDesignTexts(separatorOf(separator)));
}

// The input of a name ("deviation"), if the design has one.
std::optional<DesignInput> inputNamed(const std::u16string &name) {
    for (std::size_t i = 0; i < DesignInputNames.size(); ++i)
        if (DesignInputNames[i] == name)
            return static_cast<DesignInput>(i);
    return std::nullopt;
}

// An input's text as the page's address carries it, by the input's name: "±10%" as "10"; a
// name the design does not know, the text as it is.
std::u16string linkTextForPage(const std::u16string &name, const std::u16string &text) {
    const std::optional<DesignInput> input = inputNamed(name);
    return input ? std::u16string(LinkText(*input, text)) : text;
}

// A link's text as the input's box shows it: "10" as "±10%".
std::u16string boxTextOfLinkForPage(const std::u16string &name, const std::u16string &text,
                                    const std::u16string &separator) {
    const std::optional<DesignInput> input = inputNamed(name);
    return input ? BoxTextOfLink(*input, text, separatorOf(separator)) : text;
}

} // namespace

} // namespace korvane::web

EMSCRIPTEN_BINDINGS(korvane_design) {
    emscripten::function("design", &korvane::web::designForPage);
    emscripten::function("designDefaults", &korvane::web::defaultsForPage);
    emscripten::function("linkText", &korvane::web::linkTextForPage);
    emscripten::function("boxTextOfLink", &korvane::web::boxTextOfLinkForPage);
}
