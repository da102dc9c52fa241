#pragma once

#include <string>
#include <string_view>

#include "foundation/save/data_page.h"

/// A page as it lies on disk: 16 random bytes, the vector of the cipher, and then the body under AES-128. The body is
/// the data version, the page's name, its entries, and a checksum of these.
namespace wm::PageFile {

struct Contents {
    int version;
    DataPage page;
};

/// The key of all page files, derived from the settings under `pages`.
std::string DeriveKey();

std::string Encode(const DataPage& page, int version, std::string_view key);
/// An Error for any damage, and for another key.
Contents Decode(std::string_view bytes, std::string_view key);

std::string EncryptData(std::string_view data, std::string_view key, std::string_view iv);
std::string DecryptData(std::string_view data, std::string_view key, std::string_view iv);

}  // namespace wm::PageFile
