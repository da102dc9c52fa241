#pragma once

#include "platform/platform_service.h"

namespace wm {

/// A short tap, a longer tap, and the pattern of a refusal.
enum class EHaptic { Pop, Peek, Nope };

/// The device's vibration. As it stands it serves a device that has none.
class Haptics : public PlatformService {
public:
    virtual void Initialize() {}
    virtual void Play(EHaptic) {}
};

}  // namespace wm
