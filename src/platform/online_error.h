#pragma once

#include <boost/describe/enum.hpp>

#include "engine/base/error.h"

namespace wm {

BOOST_DEFINE_ENUM_CLASS(EOnlineError,
                        Unreachable,        // The service is down or slow, or its address or certificate won't do.
                        BadAnswer,          // It failed, or answered nonsense.
                        NotSignedIn,        // No session, or one that has expired or was revoked.
                        PlayerChanged,      // The call was begun under another session than the present one.
                        InvalidParameters,  // Such as a name with white space.
                        Forbidden,          // An anonymous player tried to store something.
                        TooManyAttempts,
                        ScoreRequired,  // The player must own a score on the board to read this.
                        Cancelled,      // These four end a sign-in in the browser.
                        TimedOut, NoBrowser, Replaced)

/// What every online call fails with. Its message holds no secret. Where it is neither of the two kinds below, it is a
/// general request failure.
class OnlineError : public Error {
public:
    OnlineError(EOnlineError code, const std::string& message) : Error(message), mCode(code) {}

    EOnlineError Code() const { return mCode; }

private:
    EOnlineError mCode;
};

/// The service has refused a call of Authentication.
class AuthenticationError : public OnlineError {
public:
    using OnlineError::OnlineError;
};

/// A sign-in in the browser has come to nothing.
class PlayerAccountsError : public OnlineError {
public:
    using OnlineError::OnlineError;
};

}  // namespace wm
