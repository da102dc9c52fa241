#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The settings of the build: the resource settings.yaml, read on first use, and whatever was laid over it. A key is
/// the dotted path to a value ("tables.key"). Some values are secrets, so no message ever quotes one. Any thread.
namespace wm::Settings {

/// Lays a YAML file over the settings, value by value. An Error names the file and line of what is wrong with it.
void Overlay(const std::string& file);
void Set(std::string_view key, std::string_view value);

std::optional<std::string> Find(std::string_view key);
/// An Error when the setting is absent.
std::string Require(std::string_view key);
std::string Text(std::string_view key, std::string_view fallback = "");
/// These two give an Error for a value of another kind.
double Number(std::string_view key, double fallback);
bool Flag(std::string_view key, bool fallback);
/// The items of a list; none when it is absent.
std::vector<std::string> List(std::string_view key);

}  // namespace wm::Settings
