#pragma once

#include <string>
#include <string_view>

namespace wm {

/// A new, private folder among the system's temporary files, removed with all that is in it when this object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return mPath; }
    /// The path of something inside.
    std::string Path(std::string_view name) const;
    /// Writes a file inside, making the folders that lead to it, and gives its path.
    std::string Write(std::string_view name, std::string_view bytes) const;

private:
    std::string mPath;
};

}  // namespace wm
