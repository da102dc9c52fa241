#include "foundation/save/crypto_prefs.h"

#include "engine/base/ciphers.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/preferences.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"

namespace wm::CryptoPrefs {
namespace {

constexpr auto kCipher = Ciphers::ECipher::Aes256ZeroPadded;
constexpr std::size_t kBlockSize = 16;

std::string Key() {
    std::string key = Settings::Require("preferences.key");
    if (key.size() != 32) throw Error("The setting preferences.key must be 32 characters");
    return key;
}

std::string Iv() {
    const auto iv = Ciphers::FromBase64(Settings::Require("preferences.iv"));
    if (!iv || iv->size() != kBlockSize) throw Error("The setting preferences.iv must be 16 bytes in base64");
    return *iv;
}

template <class T>
T GetNumber(std::string_view key, T defaultValue) {
    return ParseNumber<T>(Trim(GetString(key, ToText(defaultValue)))).value_or(0);
}

}  // namespace

void SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(GetHash(key), Encrypt(value));
}

void SetInt(std::string_view key, int value) {
    SetString(key, ToText(value));
}

void SetLong(std::string_view key, std::int64_t value) {
    SetString(key, ToText(value));
}

void SetFloat(std::string_view key, float value) {
    SetString(key, ToText(value));
}

void SetDouble(std::string_view key, double value) {
    SetString(key, ToText(value));
}

void SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    constexpr std::string_view kNotBase64 = "?";
    return Decrypt(Preferences::GetString(GetHash(key), kNotBase64)).value_or(std::string(defaultValue));
}

int GetInt(std::string_view key, int defaultValue) {
    return GetNumber(key, defaultValue);
}

std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) {
    return GetNumber(key, defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
    return GetNumber(key, defaultValue);
}

double GetDouble(std::string_view key, double defaultValue) {
    return GetNumber(key, defaultValue);
}

bool GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

bool HasKey(std::string_view key) {
    return Preferences::HasKey(GetHash(key));
}

void DeleteKey(std::string_view key) {
    Preferences::DeleteKey(GetHash(key));
}

void DeleteAll() {
    Preferences::DeleteAll();
}

void Save() {
    Preferences::Flush();
}

std::string GetHash(std::string_view key) {
    return Ciphers::ToHex(Ciphers::Md5(key));
}

std::string Encrypt(std::string_view text) {
    return Ciphers::ToBase64(Ciphers::Encrypt(kCipher, Key(), Iv(), text));
}

std::optional<std::string> Decrypt(std::string_view text) {
    const auto encrypted = Ciphers::FromBase64(text);
    if (!encrypted || encrypted->size() % kBlockSize != 0) return std::nullopt;
    std::string plain = Ciphers::Decrypt(kCipher, Key(), Iv(), *encrypted);
    plain.erase(plain.find_last_not_of('\0') + 1);
    // Zero padding cannot fail, so a wrong key shows only in that the result is not UTF-8.
    if (Utf8::Encode(Utf8::Decode(plain)) != plain) return std::nullopt;
    return plain;
}

}  // namespace wm::CryptoPrefs
