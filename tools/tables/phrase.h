#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

/// A phrase is a text with named blanks, which are filled when the tables are baked: `{damage}` gives the value, and
/// `{count|an enemy|# enemies}` the first form for 1 and the second otherwise, with the value in place of `#`.
/// Numbered blanks such as `{0}` are the game's own and are left alone.
namespace wm::Phrase {

using ValueOf = std::function<std::string(const std::string& name)>;

std::string Fill(std::string_view phrase, const ValueOf& valueOf);

/// The names of all blanks, numbered ones included.
std::set<std::string> Blanks(std::string_view text);

}  // namespace wm::Phrase
