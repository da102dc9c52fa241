#pragma once

#include "engine/core/component.h"

namespace wm {

/// Boots the game. At its first frame it loads all that the screens need, and then leaves the scene "Start": for the
/// intro on the very first launch, and for the login scene ever after. An error on the way ends the game.
class StartMgr : public Component {
public:
    static void LoadNextScene();

    Handle<Object> m_JianKangZhongGao;  ///< The health advisory, shown on devices set to simplified Chinese.

protected:
    void OnStart() override;
};

}  // namespace wm
