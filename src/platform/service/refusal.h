#pragma once

#include "engine/base/error.h"

namespace wm::online {

/// The HTTP statuses of the service's refusals. The client tells them apart by these.
enum class ERefusal {
    Invalid = 400,
    BadToken = 401,
    Forbidden = 403,
    NotFound = 404,
    ScoreRequired = 409,
    TooLarge = 413,
    TooManyAttempts = 429,
    /// The server has all the work that it takes at once; trying again soon may succeed.
    Busy = 503,
};

/// Thrown at a request that the service will not meet. The reason goes to the sender and never repeats its input.
class Refusal : public Error {
public:
    Refusal(ERefusal kind, const std::string& reason) : Error(reason), mKind(kind) {}

    int Status() const { return static_cast<int>(mKind); }

private:
    ERefusal mKind;
};

inline void Require(bool condition, ERefusal kind, const char* reason) {
    if (!condition) throw Refusal(kind, reason);
}

}  // namespace wm::online
