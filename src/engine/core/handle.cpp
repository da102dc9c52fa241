/*
 * Holds the throw that Handle's dereferencing operators share when empty.
 */
#include "engine/core/handle.h"

#include "engine/base/error.h"

namespace wm {

void ThrowEmptyHandle() {
    throw Error("An object or component was used that is not set or has been destroyed");
}

}  // namespace wm
