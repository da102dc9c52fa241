#pragma once

#include "foundation/helpers/h.h"

/// Finding what a misspelt word of a formula was meant to be.
namespace wm::StringHelper {

using H::GetMostMatchString;
using H::LevenshteinDistance;

}  // namespace wm::StringHelper
