#pragma once

#include <string>

#include "engine/core/guarded.h"
#include "engine/core/handle.h"

/// The questions and messages about the account that several screens share.
namespace wm::AccountPrompts {

/// Whether accounts, saves and scores all stay on this machine, because no server is set up.
bool IsServiceLocal();
/// The named text that offers a sign-in, followed by that fact when it holds.
std::string SignInOffer(std::string_view refName);

/// Asks for a new nickname and sends it. `then` follows either answer.
void AskForNickname(const Action& then = nullptr);

/// Overwrites the cloud copy with the local profile, and tells the player how that went. A damaged profile is not
/// sent: the cloud copy is kept.
void UploadProfile(const Tracked& owner, const Action& onSaved = nullptr);

}  // namespace wm::AccountPrompts
