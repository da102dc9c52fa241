#pragma once

namespace wm {

enum class EPace {
    /// Hands over what has arrived and waits for nothing.
    Free,
    /// Waits for whatever was asked before, so that each answer and report arrives on a fixed frame. Only a sign-in in
    /// the browser is not waited for.
    Lockstep,
};

/// The base of everything in Platform. Calls are made on the main thread, unless one says otherwise, and never block.
/// Futures are settled and reports made during a Pump, not inside the call that asks.
class PlatformService {
public:
    virtual ~PlatformService() = default;

    virtual void Pump(EPace) {}
};

}  // namespace wm
