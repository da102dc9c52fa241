/*
 * Reads, writes and arranges files through POSIX calls and std::filesystem. Failed operations
 * throw a FileError with the path and the system's reason, while Exists, AreSame and MakePrivate
 * answer with a boolean. Write and WriteAtomically both go through WriteFile and WriteAll, and
 * OpenFile closes the descriptor if a step throws. Steps made through Take consult one shared
 * fault hook first, which lets a test fail a chosen step.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "engine/base/format.h"

namespace wm {
namespace fs = std::filesystem;

FileError::FileError(std::string_view action, const std::string& path, int errorNumber)
    : Error(Concat("Cannot ", action, " ", path, ": ", std::generic_category().message(errorNumber))),
      mErrorNumber(errorNumber) {}

// Tells a refusal by permissions, or by a read-only file system, from other failures such as a
// full disk.
bool FileError::IsAccessDenied() const {
    return mErrorNumber == EACCES || mErrorNumber == EPERM || mErrorNumber == EROFS;
}

namespace Files {
namespace {

FaultHook gFaultHook;

/// Makes one system call, unless a test fails it, and throws when it fails.
template <class Call>
auto Take(EStep step, const std::string& path, Call call) {
    const char* const action = step == EStep::Read ? "read" : step == EStep::Remove ? "remove" : "write";
    // A fault replaces the call, which is then not made at all; the hook's number stands in for
    // errno.
    if (const int fault = gFaultHook ? gFaultHook(step, path) : 0) throw FileError(action, path, fault);
    for (;;) {
        const auto result = call();
        if (result >= 0) return result;
        // A call interrupted by a signal is simply made again. `call` must return a negative
        // number and leave the reason in errno.
        if (errno != EINTR) throw FileError(action, path, errno);
    }
}

/// Closes a file that was not closed on purpose.
struct OpenFile {
    explicit OpenFile(int opened) : descriptor(opened) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    int descriptor;
};

void WriteAll(int descriptor, const std::string& path, std::string_view bytes) {
    while (!bytes.empty()) {
        // Under a fault hook the bytes go in pieces, so that a test can stop a write halfway.
        const std::size_t piece = gFaultHook ? std::min<std::size_t>(bytes.size(), 32) : bytes.size();
        // The system may take fewer bytes than offered, so the loop goes on with the rest. Under a
        // hook, 100 bytes go as 32, 32, 32 and 4.
        bytes.remove_prefix(Take(EStep::Write, path, [&] { return write(descriptor, bytes.data(), piece); }));
    }
}

void WriteFile(const std::string& path, std::string_view bytes, int flags, int mode, bool sync) {
    OpenFile file(Take(EStep::Create, path, [&] { return open(path.c_str(), O_WRONLY | O_CLOEXEC | flags, mode); }));
    WriteAll(file.descriptor, path, bytes);
    // This must come before WriteAtomically renames the file, or a loss of power could leave the
    // new name on incomplete contents.
    if (sync) Take(EStep::Sync, path, [&] { return fsync(file.descriptor); });
    // Closed here and not in the destructor, because a late write error may be reported only by
    // close. The descriptor is given up first, so that OpenFile does not close the same number
    // again.
    Take(EStep::Close, path, [&] { return close(std::exchange(file.descriptor, -1)); });
}

/// Makes a rename in the folder survive a loss of power.
void SyncFolderOf(const std::string& path) {
    // A bare file name has no parent path until it is made absolute.
    const std::string folder = fs::absolute(path).parent_path();
    const OpenFile file(Take(EStep::SyncFolder, path, [&] { return open(folder.c_str(), O_RDONLY | O_CLOEXEC); }));
    Take(EStep::SyncFolder, path, [&] { return fsync(file.descriptor); });
}

}  // namespace

bool Exists(const std::string& path) {
    // Only a clear "no" counts: a file that cannot be looked at must not be taken for absent and overwritten.
    std::error_code ignored;
    return fs::status(path, ignored).type() != fs::file_type::not_found;
}

bool AreSame(const std::string& first, const std::string& second) {
    // An error, such as a missing file, makes the answer false.
    std::error_code missing;
    return fs::equivalent(first, second, missing);
}

std::string Read(const std::string& path) {
    const OpenFile file(Take(EStep::Read, path, [&] { return open(path.c_str(), O_RDONLY | O_CLOEXEC); }));
    std::string bytes;
    std::array<char, 65536> buffer;
    const auto readMore = [&] { return read(file.descriptor, buffer.data(), buffer.size()); };
    while (const auto count = Take(EStep::Read, path, readMore)) bytes.append(buffer.data(), count);
    return bytes;
}

void Write(const std::string& path, std::string_view bytes, int mode) {
    // The old contents are gone as soon as the file opens, so a failure halfway leaves a partial
    // file. WriteAtomically avoids that.
    WriteFile(path, bytes, O_CREAT | O_TRUNC, mode, false);
}

void WriteAtomically(const std::string& path, std::string_view bytes, int mode) {
    const std::string temporary = path + ".tmp";
    try {
        // One left by a killed run would keep its own mode, and hand it to the file.
        unlink(temporary.c_str());
        // O_EXCL insists on a new file, which therefore gets `mode`, less the process's umask.
        WriteFile(temporary, bytes, O_CREAT | O_EXCL, mode, true);
        Rename(temporary, path);
    } catch (const FileError&) {
        // Until the rename succeeds the target is untouched, so dropping the temporary file
        // restores the state from before.
        unlink(temporary.c_str());
        throw;
    }
    // By now the new contents are in place: an error from here means that the rename may not
    // survive a loss of power, not that the old file is still there.
    SyncFolderOf(path);
}

void Rename(const std::string& from, const std::string& to) {
    Take(EStep::Rename, to, [&] { return rename(from.c_str(), to.c_str()); });
}

std::size_t Append(const std::string& path, std::string_view bytes, int mode) {
    const OpenFile file(
        Take(EStep::Create, path, [&] { return open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, mode); }));
    WriteAll(file.descriptor, path, bytes);
    struct stat status {};
    // The size is read after writing, so the result is the whole file's length and not the number
    // of bytes added.
    if (fstat(file.descriptor, &status) != 0) throw FileError("write", path, errno);
    return static_cast<std::size_t>(status.st_size);
}

void Remove(const std::string& path) {
    std::error_code error;
    // Takes a folder with all its contents, and a path that does not exist is no error.
    fs::remove_all(path, error);
    if (error) throw FileError("remove", path, error.value());
}

void RemoveFile(const std::string& path) {
    // A file that is already gone counts as removed. Unlike Remove, this does not take folders.
    Take(EStep::Remove, path, [&] { return unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : -1; });
}

bool MakeFolder(const std::string& path, int mode) {
    const fs::path folder = fs::path(path).lexically_normal();
    // The parent of the last folder, with or without a closing slash: both "a/b" and "a/b/" give
    // "a". The parents get default permissions; `mode` is for the last folder alone.
    const fs::path leading = (folder.has_filename() ? folder : folder.parent_path()).parent_path();
    std::error_code error;
    if (!leading.empty()) fs::create_directories(leading, error);
    if (error) throw FileError("make the folder", path, error.value());
    if (mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0) return true;
    if (errno != EEXIST) throw FileError("make the folder", path, errno);
    // A file in its place would only fail later, at each write into the folder, and less clearly.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) throw FileError("make the folder", path, errno);
    if (!S_ISDIR(status.st_mode)) throw FileError("make the folder", path, ENOTDIR);
    // False tells the caller that the folder was there before; its mode has not been changed.
    return false;
}

bool MakePrivate(const std::string& path) {
    struct stat status {};
    // Nothing there means nothing to protect, so a missing path counts as success. The link itself
    // is looked at, not its target.
    if (lstat(path.c_str(), &status) != 0) return errno == ENOENT;
    if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) return true;
    if ((status.st_mode & 077) == 0) return true;
    // Takes all rights from group and others and keeps the owner's: 0755 becomes 0700, and 0644
    // becomes 0600.
    const auto mode = static_cast<mode_t>(status.st_mode & 07777 & ~077);
    if (fchmodat(AT_FDCWD, path.c_str(), mode, AT_SYMLINK_NOFOLLOW) == 0) return true;
    // Some systems do not support changing a mode with the no-follow flag; only then is plain
    // chmod tried.
    return (errno == EOPNOTSUPP || errno == ENOSYS) && chmod(path.c_str(), mode) == 0;
}

std::vector<std::string> List(const std::string& folder, std::string_view extension) {
    std::vector<std::string> names;
    if (!Exists(folder)) return names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        // The extension includes its dot, and the names come back without it: "a.txt" is listed as
        // "a" for ".txt".
        if (entry.path().extension() == extension) names.push_back(entry.path().stem());
    }
    if (error) throw FileError("list", folder, error.value());
    // A folder is read in no particular order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

void SetFaultHook(FaultHook hook) {
    // An empty hook turns the faults off and lets writes go in full pieces again.
    gFaultHook = std::move(hook);
}

}  // namespace Files
}  // namespace wm
