#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <string>
#include <string_view>

namespace wm {

/// `Chinese` is Chinese whose script the device does not name.
BOOST_DEFINE_ENUM_CLASS(ESystemLanguage, Other, English, Chinese, ChineseSimplified, ChineseTraditional, Russian,
                        Spanish, Portuguese, French, German, Italian, Japanese, Korean, Vietnamese, Indonesian)

BOOST_DEFINE_ENUM_CLASS(EPlatform, Linux, Windows, MacOS, Android, IPhone)

/// Facts about the machine that the game runs on. The setters are for the program's options and for tests. Main
/// thread only.
namespace Device {

/// From LC_ALL, LC_MESSAGES or LANG, unless it was set.
ESystemLanguage SystemLanguage();
void SetSystemLanguage(ESystemLanguage language);
/// The language of a locale name such as "zh_TW.UTF-8" or "zh-Hans".
ESystemLanguage LanguageOfLocale(std::string_view locale);

EPlatform Platform();
void SetPlatform(EPlatform platform);
/// Android or iPhone.
bool IsMobile();

/// The development switch: cheat panel, test ads and the editor-only writers. Off unless set.
bool IsEditor();
void SetEditor(bool on);

/// Where saves and preferences go, and where the log goes. No trailing slash; they may not exist yet.
std::string DataFolder();
std::string StateFolder();
/// Moves both.
void SetDataFolder(const std::string& folder);
/// Whether they were moved.
bool IsDataFolderChosen();

/// Hands a web or store address to the system's browser, through no shell. When none opens, `failed` is called: at
/// once, or later from another thread.
void OpenUrl(const std::string& url, std::function<void()> failed = {});
/// While one is set it gets the addresses, and nothing is opened.
void SetUrlRecorder(std::function<void(const std::string& url)> recorder);

/// The claim of one running copy of the game on the data folder, which it makes. The system drops the claim however
/// the process ends. Throws an Error fit to show when the folder is unwritable or another copy has it.
class DataFolderLock {
public:
    DataFolderLock();
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int mDescriptor;
};

}  // namespace Device
}  // namespace wm
