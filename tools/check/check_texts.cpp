/*
 * Compares every language with the first one, English, whose names decide which texts are looked
 * for. Each text must be present, have the same placeholders as the English one, and consist of
 * icons and characters that can be drawn.
 */
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"
#include "foundation/text/string_mgr.h"
#include "tools/check/inspection.h"
#include "tools/tables/phrase.h"

namespace wm {
namespace {

std::string ListBlanks(const std::string& text) {
    // The set is sorted and free of duplicates, so a translation may reorder or repeat
    // placeholders. The blanks b and a are listed as "{a} {b}".
    const std::set<std::string> blanks = Phrase::Blanks(text);
    return blanks.empty() ? "none" : "{" + Join({blanks.begin(), blanks.end()}, "} {") + "}";
}

void CheckDrawable(Inspection& inspection, const DataNode& text) {
    for (const TextSpan& span : ParseRichText(text.text, 1)) {
        if (span.isSprite) {
            if (!inspection.resources.contains("Icons/" + span.text))
                inspection.Fault(text, Concat(text.key, ": there is no icon ", span.text));
        } else if (const std::string missing = Fonts::MissingCharacters(span.text); !missing.empty()) {
            inspection.Fault(text, Concat(text.key, ": no font has ", missing));
        }
    }
}

}  // namespace

void CheckTexts(Inspection& inspection) {
    for (const auto& [name, english] : inspection.source.texts.front()) {
        for (int language = 0; language < kLanguageCount; ++language) {
            const DataNode* const text = inspection.source.texts[language].Find(name);
            if (!text || text->text.empty()) {
                const std::string code = StringMgr::GetLanguageCode(static_cast<StringMgr::ELanguage>(language));
                // A missing text has no line of its own to blame, so the English line is named.
                // The later checks need the text and are skipped.
                inspection.Fault(english, Concat(name, ": the language ", code, " lacks this text"));
                continue;
            }
            if (const std::string blanks = ListBlanks(text->text); blanks != ListBlanks(english.text)) {
                inspection.Fault(*text, Concat(name, ": its placeholders are ", blanks, ", but in English ",
                                               ListBlanks(english.text)));
            }
            CheckDrawable(inspection, *text);
        }
    }
}

}  // namespace wm
