#pragma once

#include <string>

#include "tools/play/play_session.h"

namespace wm {

/// Plays a script in a session that has been launched: one step a line, as docs/playing-by-script.md lists them.
/// A step that fails throws an Error that begins with `name` and the line. Says how many steps were played.
int PlayScript(PlaySession& session, const std::string& script, const std::string& name);

}  // namespace wm
