#pragma once

#include <string>
#include <string_view>

#include "foundation/data/records.h"

/// The game's texts in the player's language, by id or by reference name. What is missing reads as the empty text:
/// no other language stands in. Main thread only.
namespace wm::StringMgr {

/// English, simplified and traditional Chinese, Russian, Spanish, Portuguese, French, German, Italian, Japanese,
/// Korean, Vietnamese, Indonesian. The numbers index `StringsData::Strings` and are stored in the preferences.
BOOST_DEFINE_ENUM_CLASS(ELanguage, English, 简体中文, 繁體中文, 俄语, 西班牙语, 葡萄牙语, 法语, 德语, 意大利语, 日语,
                        韩语, 越南语, 印尼语)

const std::string& Get(TextId strID);
const std::string& Get(std::string_view refName);
const std::string& Get(TextId strID, ELanguage language);
const std::string& Get(std::string_view refName, ELanguage language);

/// The stored choice or, the first time, the device's language.
ELanguage Language();
/// Stores the choice and fires "LanguageChanged" with it.
void SetLanguage(ELanguage language);

/// The language's name for itself; empty for a number that is no language.
std::string GetLanguageDisplayName(ELanguage language);
/// Its BCP 47 tag ("en", "zh-Hans"), which names its folder of texts; empty likewise.
std::string GetLanguageCode(ELanguage language);

/// Chooses the language and indexes the strings table. First use calls it; call it again after replacing the tables.
void Initialize();

}  // namespace wm::StringMgr
