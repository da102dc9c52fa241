#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The cipher of the table files: DES under the settings `tables.key` and `tables.iv`.
namespace wm::FileDes {

/// The plain bytes; none, with a logged error, when they do not decrypt or the file cannot be read.
std::optional<std::string> DecryptDataToStream(std::string_view inData);
std::optional<std::string> DecryptFileToStream(const std::string& inFile);

std::string EncryptData(std::string_view plain);
/// An Error when the two names are one file.
void EncryptFile(const std::string& inFileName, const std::string& outFileName, bool deleteSource);

}  // namespace wm::FileDes
