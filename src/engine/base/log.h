#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The game's log. Safe to call from any thread. Warnings and errors also go to the standard error stream.
namespace wm::Log {

enum class ELevel { Info, Warning, Error };

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
/// An error the first time that its text is given in the run: for damage that is met whenever a thing is used.
void ErrorOnce(std::string_view text);

/// From now on every line also goes to this file, which is kept small by rotation. A folder or file that it makes is
/// for the user alone. Throws when it cannot be made.
void OpenFile(const std::string& path);
/// Closes the file; lines go on to the listeners and the standard error stream.
void CloseFile();

/// Receives every line while it lives, in place of the standard error stream. It must not log.
class Listener {
public:
    using Callback = std::function<void(ELevel, std::string_view)>;

    explicit Listener(Callback callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Callback mCallback;
};

}  // namespace wm::Log
