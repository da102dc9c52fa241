/*
 * Looks texts up by id or by reference name in the chosen language's column of the strings table.
 * The namespace holds one language and one index from names to ids, shared by all callers. Lookups
 * set both up on first use, so a caller need not start anything. A change of language is stored
 * first and then announced, so that listeners can fetch their texts again.
 */
#include "foundation/text/string_mgr.h"

#include <algorithm>
#include <optional>

#include "engine/base/device.h"
#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/events/event_mgr.h"

namespace wm::StringMgr {
namespace {

constexpr std::string_view kPreference = "Language";

struct LanguageInfo {
    const char* code;
    const char* displayName;
    std::optional<ESystemLanguage> chosenOn;  ///< The device language that makes it the first choice.
};

// The rows stand in the order of ELanguage, because a row's index is cast to the enum and back:
// Korean is number 10 in both. New languages belong at the end, or numbers already stored in the
// preferences would change their meaning.
constexpr std::array<LanguageInfo, kLanguageCount> kLanguages = {{
    {"en", "English", ESystemLanguage::English},
    {"zh-Hans", "简体中文", ESystemLanguage::ChineseSimplified},
    {"zh-Hant", "繁體中文", ESystemLanguage::ChineseTraditional},
    {"ru", "Русский", ESystemLanguage::Russian},
    {"es", "Español", ESystemLanguage::Spanish},
    {"pt", "Português", ESystemLanguage::Portuguese},
    {"fr", "Français", ESystemLanguage::French},
    {"de", "Deutsch", ESystemLanguage::German},
    {"it", "Italiano", ESystemLanguage::Italian},
    {"ja", "日本語", ESystemLanguage::Japanese},
    {"ko", "한국어", ESystemLanguage::Korean},
    {"vi", "Tiếng Việt", std::nullopt},
    {"id", "Bahasa Indonesia", std::nullopt},
}};

// The lookups return references, so the empty text has to outlive the call.
const std::string kNoText;

bool mInitialized = false;
ELanguage mLanguage = ELanguage::English;
OrderedMap<std::string, TextId> mRefNameToStringData;

bool IsLanguage(ELanguage language) {
    return InRange(kLanguages, static_cast<int>(language));
}

ELanguage LanguageOfDevice() {
    const ESystemLanguage system = Device::SystemLanguage();
    // Chinese without a script has no row in kLanguages, so the loop below would end in English.
    if (system == ESystemLanguage::Chinese) return ELanguage::简体中文;
    for (int i = 0; i < kLanguageCount; ++i) {
        // An empty chosenOn equals no device language, so Vietnamese and Indonesian are never
        // picked here.
        if (kLanguages[i].chosenOn == system) return static_cast<ELanguage>(i);
    }
    return ELanguage::English;
}

void Choose(ELanguage language) {
    mLanguage = language;
    Preferences::SetInt(kPreference, static_cast<int>(language));
}

void IndexTable() {
    mRefNameToStringData.clear();
    for (const auto& [id, row] : StaticDataMgr::Instance().StringsDataMap) {
        // The first row keeps a repeated name; a later one can still be reached by its id.
        if (mRefNameToStringData.Contains(row.RefName)) {
            Log::Error("StringMgr: the reference name " + row.RefName + " is used twice");
        } else {
            mRefNameToStringData[row.RefName] = id;
        }
    }
}

void EnsureInitialized() {
    if (!mInitialized) Initialize();
    // The first use may have come before the tables were loaded.
    if (mRefNameToStringData.empty()) IndexTable();
}

}  // namespace

void Initialize() {
    mInitialized = true;
    mLanguage = static_cast<ELanguage>(Preferences::GetInt(kPreference, -1));
    // The default of -1 lies outside the table, so a missing preference and a stored number that
    // is no language take the same path: the device decides, and its choice is stored.
    if (!IsLanguage(mLanguage)) Choose(LanguageOfDevice());
    IndexTable();
}

const std::string& Get(TextId strID) {
    return Get(strID, Language());
}

const std::string& Get(std::string_view refName) {
    return Get(refName, Language());
}

const std::string& Get(TextId strID, ELanguage language) {
    EnsureInitialized();
    const StringsData* const row = StaticDataMgr::Instance().StringsDataMap.Find(strID);
    // The result refers to the text inside the table, so it must not be kept beyond a replacement
    // of the tables.
    return row && IsLanguage(language) ? row->Strings[static_cast<int>(language)] : kNoText;
}

const std::string& Get(std::string_view refName, ELanguage language) {
    EnsureInitialized();
    const TextId* const id = mRefNameToStringData.Find(refName);
    return id ? Get(*id, language) : kNoText;
}

ELanguage Language() {
    EnsureInitialized();
    return mLanguage;
}

void SetLanguage(ELanguage language) {
    EnsureInitialized();
    Choose(language);
    Preferences::Flush();
    // Fired last, so a handler that calls Language() already gets the new one.
    EventMgr::FireEvent("LanguageChanged", language);
}

std::string GetLanguageDisplayName(ELanguage language) {
    return IsLanguage(language) ? kLanguages[static_cast<int>(language)].displayName : "";
}

std::string GetLanguageCode(ELanguage language) {
    return IsLanguage(language) ? kLanguages[static_cast<int>(language)].code : "";
}

}  // namespace wm::StringMgr
