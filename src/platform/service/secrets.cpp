#include "platform/service/secrets.h"

#include <sodium.h>

#include <array>

#include "engine/base/error.h"
#include "platform/service/admission.h"

namespace wm::online {
namespace {

using Bits = std::array<unsigned char, 32>;

void StartSodium() {
    static const bool started = sodium_init() >= 0;
    if (!started) throw Error("libsodium cannot start");
}

std::string ToBase64Url(const Bits& bits) {
    char text[kTokenLength + 1];
    return sodium_bin2base64(text, sizeof text, bits.data(), bits.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING);
}

}  // namespace

Admission& PasswordHashing() {
    // A password hash takes 64 MB and most of a core for a tenth of a second, so only a few are made at once, and a
    // few more wait. The rest are refused at once: the threads that answer everyone else must never all be waiting
    // here.
    static Admission hashing(2, 4, ERefusal::Busy, "The server is busy. Please try again in a moment.");
    return hashing;
}

std::string RandomToken() {
    StartSodium();
    Bits bits;
    randombytes_buf(bits.data(), bits.size());
    return ToBase64Url(bits);
}

uint32_t RandomBelow(uint32_t limit) {
    StartSodium();
    return randombytes_uniform(limit);
}

std::string Digest(std::string_view text) {
    StartSodium();
    Bits bits;
    crypto_hash_sha256(bits.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return ToBase64Url(bits);
}

std::string HashPassword(std::string_view password) {
    StartSodium();
    const Admission::Pass pass = PasswordHashing().Enter("");
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw Error("No memory for hashing a password");
    }
    return hash;
}

bool MatchesPassword(const std::string& hash, std::string_view password) {
    StartSodium();
    const Admission::Pass pass = PasswordHashing().Enter("");
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace wm::online
