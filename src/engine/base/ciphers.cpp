/*
 * Encrypts, digests and encodes byte strings on top of OpenSSL. Encrypt and Decrypt both run
 * through Transform, the two digests through Digest, and Check turns a failed OpenSSL status into
 * an Error. The functions share no state of their own, and each returns a new string except
 * WithoutChecksum, which returns a view into its argument.
 */
#include "engine/base/ciphers.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <charconv>
#include <memory>

#include "engine/base/error.h"
#include "engine/base/format.h"

namespace wm::Ciphers {
namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Check(int status, const char* failure) {
    // These calls report success as exactly 1; failure may be 0 or negative, so a test for zero
    // would not be enough.
    if (status != 1) throw Error(failure);
}

const EVP_CIPHER* AlgorithmOf(ECipher cipher) {
    if (cipher == ECipher::Des) return EVP_des_ede3_cbc();
    return cipher == ECipher::Aes128 ? EVP_aes_128_cbc() : EVP_aes_256_cbc();
}

std::string Transform(ECipher cipher, bool encrypt, std::string_view key, std::string_view iv, std::string_view input) {
    // Triple DES under one key three times is plain DES, which OpenSSL itself keeps in its legacy provider.
    const std::string fullKey = cipher == ECipher::Des ? Concat(key, key, key) : std::string(key);
    const EVP_CIPHER* algorithm = AlgorithmOf(cipher);
    // OpenSSL takes bare pointers and reads as many bytes as the algorithm needs, so a short key
    // or vector would be read past its end.
    if (Count(fullKey) != EVP_CIPHER_get_key_length(algorithm) || Count(iv) != EVP_CIPHER_get_iv_length(algorithm)) {
        throw Error("The key or the initialisation vector has the wrong length");
    }
    // The context is freed even when a Check below throws.
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Check(EVP_CipherInit_ex(context.get(), algorithm, nullptr, In(fullKey), In(iv), encrypt), "The cipher is missing");
    // With padding off, OpenSSL adds and strips nothing, and the final step fails unless the input
    // is made of whole blocks.
    EVP_CIPHER_CTX_set_padding(context.get(), cipher != ECipher::Aes256ZeroPadded);

    // Padding can add up to one block: 16 bytes under AES-128 become 32. The string is cut to the
    // true size at the end.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    Check(EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Count(input)), "The cipher failed");
    // The last block is held back until here when decrypting with padding, so bad padding shows up
    // at this step and not in the update.
    Check(EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail), "The data is damaged or has another key");
    output.resize(body + tail);
    return output;
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, algorithm, nullptr), "The digest is missing");
    return digest;
}

}  // namespace

std::string Encrypt(ECipher cipher, std::string_view key, std::string_view iv, std::string_view plain) {
    std::string padded(plain);
    // Rounds up to whole blocks of 16: 17 bytes become 32, while 16 stay 16 and an empty text
    // stays empty. The original length is not recorded.
    if (cipher == ECipher::Aes256ZeroPadded) padded.resize((plain.size() + 15) / 16 * 16);
    return Transform(cipher, true, key, iv, padded);
}

std::string Decrypt(ECipher cipher, std::string_view key, std::string_view iv, std::string_view encrypted) {
    return Transform(cipher, false, key, iv, encrypted);
}

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string WithChecksum(std::string_view bytes) {
    return Concat(bytes, Sha256(bytes));
}

std::string_view WithoutChecksum(std::string_view checked) {
    constexpr std::size_t kDigestSize = 32;
    // The maximum keeps the subtraction from wrapping below zero. Of 40 bytes the first 8 are
    // content; with fewer than 32 the content is empty, and the comparison fails because the
    // lengths differ.
    const std::string_view bytes = checked.substr(0, std::max(checked.size(), kDigestSize) - kDigestSize);
    if (checked.substr(bytes.size()) != Sha256(bytes)) throw Error("The data does not match its checksum");
    return bytes;
}

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t size) {
    std::string key(size, '\0');
    Check(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Count(password), In(salt), Count(salt), iterations, Count(key),
                                 Out(key)),
          "The key cannot be derived");
    return key;
}

std::string SecureRandomBytes(std::size_t size) {
    std::string bytes(size, '\0');
    Check(RAND_bytes(Out(bytes), Count(bytes)), "The system has no secure random source");
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    // EVP_EncodeBlock also writes a closing zero, hence the extra byte: 4 bytes need 8 characters
    // and room for 9.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Count(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    // The decoder counts padding as zero bytes: "TQ==" gives 3, less 2 leaves 1. Its failure value
    // of -1 stays negative after the subtraction.
    const int size = EVP_DecodeBlock(Out(bytes), In(text), Count(text)) - padding;
    if (size < 0) return std::nullopt;
    bytes.resize(size);
    // The decoder forgives white space and misplaced padding.
    return ToBase64(bytes) == text ? std::optional(bytes) : std::nullopt;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The unsigned type matters: a byte above 127 must not become a negative index. 175 gives
    // digits 10 and 15, "af".
    for (const unsigned char byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes(text.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* const pair = text.data() + 2 * i;
        // Both characters must be consumed: "4g" stops after one and is refused. Upper-case digits
        // are accepted too, though ToHex writes lower case.
        if (std::from_chars(pair, pair + 2, Out(bytes)[i], 16).ptr != pair + 2) return std::nullopt;
    }
    return bytes;
}

}  // namespace wm::Ciphers
