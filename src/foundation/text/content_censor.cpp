/*
 * Files forbidden terms under their first character and looks a text up in that index. Terms and
 * texts pass through the same folding, so they meet in one form, whatever their letter case or
 * outer blanks. A check tries the positions of the text in turn as the start of a term and stops
 * at the first hit.
 */
#include "foundation/text/content_censor.h"

#include <locale>
#include <unordered_set>

#include "engine/base/text.h"
#include "engine/core/reflection.h"
#include "foundation/resources/my_resources.h"

namespace wm {
namespace {

/// Trimmed and in lower case, by Unicode's rules and not the player's locale.
std::u32string Folded(std::string_view text) {
    static const std::locale kUnicode("C.UTF-8");
    std::u32string folded = Utf8::Decode(text);
    for (char32_t& character : folded) character = std::tolower(static_cast<wchar_t>(character), kUnicode);
    const auto isBlank = [](char32_t character) { return std::isspace(static_cast<wchar_t>(character), kUnicode); };
    while (!folded.empty() && isBlank(folded.back())) folded.pop_back();
    folded.erase(folded.begin(), std::find_if_not(folded.begin(), folded.end(), isBlank));
    return folded;
}

}  // namespace

WM_COMPONENT(ContentCensor, Component, m_CensorTermsFileNames);

bool ContentCensor::IsContentValid(std::string_view content) const {
    const std::u32string folded = Folded(content);
    for (std::u32string_view rest = folded; !rest.empty(); rest.remove_prefix(1)) {
        const auto terms = mCensorTermsDic.find(rest.front());
        if (terms == mCensorTermsDic.end()) continue;
        // Only terms that begin with the character at this position are compared: with "bad" and
        // "bug" listed, "a bad one" is tested at the b alone.
        for (const std::u32string& term : terms->second) {
            if (rest.starts_with(term)) return false;
        }
    }
    return true;
}

void ContentCensor::LoadCensoredTerms() {
    mCensorTermsDic.clear();
    std::unordered_set<std::u32string> seen;
    for (const std::string& path : m_CensorTermsFileNames) {
        const auto list = MyResources::Load(path);
        // The terms of the lists read before this one stay in force.
        if (!list) return Log::Error("加载敏感词库文件失败: " + path);
        // A "\r\n" turns into two breaks, and the empty line between them is dropped below.
        for (const std::string& line : Split(ReplaceAll(list->bytes, "\r", "\n"), "\n")) {
            const std::u32string term = Folded(line);
            // The test for empty comes first because front() needs a character.
            if (!term.empty() && seen.insert(term).second) mCensorTermsDic[term.front()].push_back(term);
        }
    }
}

}  // namespace wm
