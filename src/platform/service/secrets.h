#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/service/admission.h"

/// The service's cryptography. Every text that it gives is safe in an address as it stands.
namespace wm::online {

/// The length of a token and of a digest.
inline constexpr std::size_t kTokenLength = 43;

/// 256 unpredictable bits.
std::string RandomToken();
uint32_t RandomBelow(uint32_t limit);
/// SHA-256 in base64url: how a token is stored, and PKCE's "S256" challenge for a verifier.
std::string Digest(std::string_view text);

/// Argon2id. Slow on purpose: never call these two inside a transaction. They refuse (Busy) when too many are under
/// way.
std::string HashPassword(std::string_view password);
bool MatchesPassword(const std::string& hash, std::string_view password);
/// What the two enter: two hashes run at once and four more wait.
Admission& PasswordHashing();

}  // namespace wm::online
