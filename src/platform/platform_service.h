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
/// Whatever takes time is answered during a Pump. Futures still open when the service goes are never settled.
class PlatformService {
public:
    virtual ~PlatformService() = default;

    virtual void Pump(EPace) {}
};

}  // namespace wm
