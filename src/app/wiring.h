#pragma once

namespace wm {

/// While it lives, the interfaces that lower layers declare have this program's implementations behind them.
class Wiring {
public:
    Wiring();
    ~Wiring();
    Wiring(const Wiring&) = delete;
    Wiring& operator=(const Wiring&) = delete;
};

}  // namespace wm
