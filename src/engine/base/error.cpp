/*
 * Throws the Error for a wild index, naming it and the list's size.
 */
#include "engine/base/error.h"

#include "engine/base/format.h"

namespace wm {

void ThrowOutOfRange(long long index, std::size_t size) {
    throw Error(Format("Index {0} is outside a list of {1}", index, size));
}

}  // namespace wm
