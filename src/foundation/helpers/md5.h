#pragma once

#include <string>
#include <string_view>

namespace wm::Helper::MD5 {

/// The MD5 digest of the text in UTF-16, itself read as UTF-16: eight code units, not hexadecimal digits.
std::string ConvertToMD5(std::string_view plainTxt);

}  // namespace wm::Helper::MD5
