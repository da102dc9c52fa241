#pragma once

#include <string>
#include <string_view>

/// The typefaces in the resource folder Fonts. The machine's own fonts are never used.
namespace wm::Fonts {

/// A tag such as "en", "ja", "ko", "zh-CN" or "zh-TW". It picks the shapes of Han characters and how lines break.
void SetLanguage(std::string_view tag);
const std::string& Language();

/// The visible characters of a text that no typeface has, each once.
std::string MissingCharacters(std::string_view text);

}  // namespace wm::Fonts
