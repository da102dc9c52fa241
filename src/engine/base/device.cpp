/*
 * Answers questions about the machine and the user's folders, opens addresses in the browser and
 * claims the data folder for one running copy. The settings live in plain globals without a lock,
 * which the setters change and the other functions read. A chosen language or folder goes before
 * what the environment says. DataFolderLock uses whatever DataFolder returns when it is
 * constructed, so a folder must be chosen before that.
 */
#include "engine/base/device.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/base/regex.h"
#include "engine/base/text.h"

namespace wm::Device {
namespace {

// Empty until it is set; until then each call to SystemLanguage asks the environment again.
std::optional<ESystemLanguage> gLanguage;
EPlatform gPlatform = EPlatform::Linux;
bool gEditor = false;
// Empty means that the folders follow the environment.
std::string gFolder;
std::function<void(const std::string&)> gUrlRecorder;

std::string Environment(const char* name) {
    const char* const value = std::getenv(name);
    return value ? value : "";
}

std::string HomeFolder() {
    // An empty HOME counts as unset. The user database is asked next, and the current folder is
    // the last resort.
    if (std::string home = Environment("HOME"); !home.empty()) return home;
    const passwd* const user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

/// The XDG convention ignores a variable that is not an absolute path.
std::string UserFolder(const char* variable, const char* belowHome) {
    // A chosen folder is returned as it is, for data and state alike, without the name added
    // below.
    if (!gFolder.empty()) return gFolder;
    const std::string base = Environment(variable);
    return (base.starts_with('/') ? base : HomeFolder() + belowHome) + "/wildmarch";
}

/// A named script goes before what the region suggests.
ESystemLanguage ChineseOf(const std::vector<std::string>& tags) {
    // The first telling tag decides, and a locale name puts the script before the region:
    // "zh-Hant-CN" stops at "hant" and never reaches "cn".
    for (const std::string& tag : tags) {
        if (tag == "hans" || tag == "cn" || tag == "sg") return ESystemLanguage::ChineseSimplified;
        if (tag == "hant" || tag == "tw" || tag == "hk" || tag == "mo") return ESystemLanguage::ChineseTraditional;
    }
    return ESystemLanguage::Chinese;
}

}  // namespace

ESystemLanguage SystemLanguage() {
    if (gLanguage) return *gLanguage;
    // The first variable that is not empty decides, even when its language is unknown: LC_ALL set
    // to "C" gives Other whatever LANG says.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string locale = Environment(variable); !locale.empty()) return LanguageOfLocale(locale);
    }
    return ESystemLanguage::Other;
}

void SetSystemLanguage(ESystemLanguage language) {
    gLanguage = language;
}

ESystemLanguage LanguageOfLocale(std::string_view locale) {
    using enum ESystemLanguage;
    static const OrderedMap<std::string, ESystemLanguage> kByCode = {
        {"en", English}, {"ru", Russian},  {"es", Spanish}, {"pt", Portuguese}, {"fr", French},    {"de", German},
        {"it", Italian}, {"ja", Japanese}, {"ko", Korean},  {"vi", Vietnamese}, {"id", Indonesian}};
    // Encoding and modifier are cut off and the separators made alike: "zh_TW.UTF-8" becomes "zh"
    // and "tw", which ChineseOf reads as Traditional.
    const auto tags = Split(ReplaceAll(ToLower(locale.substr(0, locale.find_first_of(".@"))), "-", "_"), "_");
    if (tags.front() == "zh") return ChineseOf(tags);
    const ESystemLanguage* const language = kByCode.Find(tags.front());
    return language ? *language : Other;
}

EPlatform Platform() {
    return gPlatform;
}

void SetPlatform(EPlatform platform) {
    gPlatform = platform;
}

bool IsMobile() {
    return gPlatform == EPlatform::Android || gPlatform == EPlatform::IPhone;
}

bool IsEditor() {
    return gEditor;
}

void SetEditor(bool on) {
    gEditor = on;
}

std::string DataFolder() {
    return UserFolder("XDG_DATA_HOME", "/.local/share");
}

std::string StateFolder() {
    return UserFolder("XDG_STATE_HOME", "/.local/state");
}

void SetDataFolder(const std::string& folder) {
    gFolder = folder;
    while (gFolder.size() > 1 && gFolder.ends_with('/')) gFolder.pop_back();
}

bool IsDataFolderChosen() {
    return !gFolder.empty();
}

void OpenUrl(const std::string& url, std::function<void()> failed) {
    const auto fail = [&](const std::string& reason) {
        Log::Warning(reason);
        if (failed) failed();
    };
    // Anything else the opener would take for an option or a local file. The address may hold a token: it is not
    // logged.
    static const Regex kAddress("^(https?|market|itms-apps)://");
    // The check comes before the recorder, so a recorder does not see an address that would have
    // been refused.
    if (!kAddress.Find(url)) return fail("Not opening something that is neither a web nor a store address");
    if (gUrlRecorder) return gUrlRecorder(url);

    std::string program = "xdg-open";
    std::string argument = url;
    // The spawn call wants writable strings, hence the local copies. The address is one whole
    // argument, so no character in it is interpreted by a shell.
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    // The error number is the return value here, not errno.
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ)) {
        return fail(FileError("start", program, error).what());
    }
    // The opener may live as long as the browser does.
    std::thread([opener, failed] {
        // Waiting collects the ended child, which would otherwise stay as a zombie. The thread
        // holds its own copy of `failed`, since OpenUrl has returned by then.
        int status = 0;
        if (waitpid(opener, &status, 0) == opener && status != 0 && failed) failed();
    }).detach();
}

void SetUrlRecorder(std::function<void(const std::string& url)> recorder) {
    gUrlRecorder = std::move(recorder);
}

DataFolderLock::DataFolderLock() {
    const std::string folder = DataFolder();
    Files::MakeFolder(folder, Files::kPrivateFolder);
    // Asked separately, because an existing lock file may still open in a folder where no new file
    // can be made.
    if (access(folder.c_str(), W_OK) != 0) throw FileError("write to the data folder", folder, errno);
    // The lock belongs to the open file, so a child that inherited the descriptor, such as the
    // browser's opener, could hold it after the game has ended. O_CLOEXEC prevents that.
    mDescriptor = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, Files::kPrivateFile);
    if (mDescriptor < 0) throw FileError("write to the data folder", folder, errno);
    // A file system without locks is no reason not to play.
    if (flock(mDescriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed by
        // hand.
        close(mDescriptor);
        throw Error("The game is already running on the data folder " + folder);
    }
}

DataFolderLock::~DataFolderLock() {
    // Closing releases the lock; the file itself stays in the folder.
    close(mDescriptor);
}

}  // namespace wm::Device
