#pragma once

namespace wm {

/// Takes away the access of other users from what earlier runs left in the data and log folders: saves, preferences,
/// the lock, the log, analytics and the local service's database with its side files, each by
/// its exact name and only where it is a plain file (never a folder or a link). Both folders themselves become
/// the user's alone too, unless named by --data-dir: that may be a folder of the player's that holds other things.
/// What this run makes is made so from the start.
void MakeOwnFilesPrivate();

}  // namespace wm
