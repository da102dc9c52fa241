#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Settings and flags kept in the plain preferences under hashed names, as encrypted text. A getter gives its default
/// for an entry that is absent or does not decrypt, and 0 for text that is not its kind of number. The setters do not
/// flush. Main thread only.
namespace wm::CryptoPrefs {

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetLong(std::string_view key, std::int64_t value);
void SetFloat(std::string_view key, float value);
void SetDouble(std::string_view key, double value);
void SetBool(std::string_view key, bool value);

std::string GetString(std::string_view key, std::string_view defaultValue = "");
int GetInt(std::string_view key, int defaultValue = 0);
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
double GetDouble(std::string_view key, double defaultValue = 0);
bool GetBool(std::string_view key, bool defaultValue = false);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
/// Removes the plain preferences too.
void DeleteAll();
void Save();

std::string GetHash(std::string_view key);
std::string Encrypt(std::string_view text);
std::optional<std::string> Decrypt(std::string_view text);

}  // namespace wm::CryptoPrefs
