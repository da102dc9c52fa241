#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Ciphers, digests and the text forms of bytes. Bytes travel in strings. Any thread.
namespace wm::Ciphers {

/// All in CBC mode.
enum class ECipher {
    Des,               ///< 8-byte key and vector, PKCS#7 padding.
    Aes128,            ///< 16-byte key and vector, PKCS#7 padding.
    Aes256ZeroPadded,  ///< 32-byte key, 16-byte vector. Zeros fill the last block, and decrypting leaves them there.
};

/// Both throw an Error for a key or vector of the wrong length; decrypting also for a cut block or bad padding.
std::string Encrypt(ECipher cipher, std::string_view key, std::string_view iv, std::string_view plain);
std::string Decrypt(ECipher cipher, std::string_view key, std::string_view iv, std::string_view encrypted);

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
/// The bytes followed by their digest, and back; an Error when they no longer match it.
std::string WithChecksum(std::string_view bytes);
std::string_view WithoutChecksum(std::string_view checked);
/// PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t size);
std::string SecureRandomBytes(std::size_t size);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);
/// In lower case.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);

}  // namespace wm::Ciphers
