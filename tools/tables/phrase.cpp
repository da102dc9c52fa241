/*
 * Walks a text from one `{...}` to the next and swaps each for a string from a callback. Fill and
 * Blanks share that walk: the first returns the new text, the second only gathers names and drops
 * the text. A brace that is never closed stays as it is, with all that follows it.
 */
#include "tools/tables/phrase.h"

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

namespace wm::Phrase {
namespace {

/// The text with every `{...}` replaced by what `replace` makes of its inside.
std::string ReplaceBlanks(std::string_view text, const std::function<std::string(std::string_view)>& replace) {
    std::string result;
    while (true) {
        const auto open = text.find('{');
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) return result.append(text);
        result.append(text.substr(0, open)).append(replace(text.substr(open + 1, close - open - 1)));
        text.remove_prefix(close + 1);
    }
}

}  // namespace

std::string Fill(std::string_view phrase, const ValueOf& valueOf) {
    return ReplaceBlanks(phrase, [&](std::string_view blank) {
        const auto parts = Split(blank, "|");
        if (ParseNumber<int>(parts[0])) return Concat("{", blank, "}");
        std::string value = valueOf(parts[0]);
        if (parts.size() == 1) return value;
        if (parts.size() != 3) throw Error(Concat("{", blank, "} needs two forms, for one and for several"));
        // The test is on the text: `1` takes the first form, while `3` turns `# enemies` into `3
        // enemies`.
        return ReplaceAll(parts[value == "1" ? 1 : 2], "#", value);
    });
}

std::set<std::string> Blanks(std::string_view text) {
    std::set<std::string> names;
    ReplaceBlanks(text, [&](std::string_view blank) { return *names.emplace(blank.substr(0, blank.find('|'))).first; });
    return names;
}

}  // namespace wm::Phrase
