#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"

namespace wm {

/// A file operation that the system refused. The message names the path and the reason.
class FileError : public Error {
public:
    FileError(std::string_view action, const std::string& path, int errorNumber);

    bool IsAccessDenied() const;

private:
    int mErrorNumber;
};

/// Whole files, read and written in one call. What fails throws a FileError. Any thread.
namespace Files {

/// For what is the player's alone: saves, preferences, the log. Others cannot even list such a folder.
constexpr int kPrivateFile = 0600;
constexpr int kPrivateFolder = 0700;

bool Exists(const std::string& path);
/// Whether both paths lead to one existing file.
bool AreSame(const std::string& first, const std::string& second);
std::string Read(const std::string& path);

/// Without waiting for the disk: for what can be made again. A new file gets `mode` (less the umask).
void Write(const std::string& path, std::string_view bytes, int mode = 0666);
/// Replaces the file so that, whenever the process or the power ends, it is wholly old or wholly new. The bytes go
/// through `path` + ".tmp", which is made anew with `mode`, so two writes of one path must not overlap.
void WriteAtomically(const std::string& path, std::string_view bytes, int mode = 0666);
/// Adds the bytes at the end, making the file with `mode` when there is none. Gives the file's size afterwards.
std::size_t Append(const std::string& path, std::string_view bytes, int mode = 0666);

void Rename(const std::string& from, const std::string& to);
/// Removes a file, or a folder with all that is in it. What is not there is no failure.
void Remove(const std::string& path);
/// Removes a file and never a folder (which fails). What is not there is no failure.
void RemoveFile(const std::string& path);
/// Makes the folder with `mode` (less the umask), and with the usual mode those that lead to it. One that is there
/// is left as it is; anything else in its place fails. Gives whether it had to make the folder.
bool MakeFolder(const std::string& path, int mode = 0777);
/// Takes away the access of group and others from a file or a folder (not what is in it). A link and what is not
/// there are left alone. Gives false when it could not.
bool MakePrivate(const std::string& path);
/// The sorted names, without the extension (dot included), of the folder's own files that have it. A missing folder
/// has none.
std::vector<std::string> List(const std::string& folder, std::string_view extension);

/// The steps of a read and, in their order, of an atomic write.
/// `Remove` is that of `RemoveFile`.
enum class EStep { Read, Create, Write, Sync, Close, Rename, SyncFolder, Remove };

/// For fault tests: called before each step, on the thread that takes it. An answer other than 0 is the errno with
/// which the step fails; bytes are then written in small pieces. Set it while no file is being written.
using FaultHook = std::function<int(EStep step, const std::string& path)>;
void SetFaultHook(FaultHook hook);

}  // namespace Files
}  // namespace wm
