#pragma once

#include <string>

/// The folders of the tables. Each ends with a backslash, which resource paths take for a slash.
namespace wm::FolderCfg {

/// Where the encrypted files are among the resources.
inline std::string BinPath = "Xml\\";
inline std::string XmlPath = ".\\Xml\\";

inline std::string AsFolder(const std::string& folder) {
    return folder.ends_with('\\') ? folder : folder + '\\';
}

inline const std::string& BinFolder() {
    return BinPath;
}
inline const std::string& XmlFolder() {
    return XmlPath;
}
inline void SetBinFolder(const std::string& folder) {
    BinPath = AsFolder(folder);
}
inline void SetXmlFolder(const std::string& folder) {
    XmlPath = AsFolder(folder);
}

}  // namespace wm::FolderCfg
