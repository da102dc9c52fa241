#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/stage/sprite_renderer.h"

namespace wm {

/// The scenery behind a battle. It scales itself to cover the view, also when the window changes shape.
class UIBattleBackground : public Component {
public:
    /// A picture of the folder SceneBg.
    void Load(const std::string& bgName);

    Handle<SpriteRenderer> m_Background;
    Handle<Object> m_MyTeamRoot;
    Handle<Object> m_EnemyTeamRoot;

protected:
    void OnFrame() override { Cover(); }

private:
    void Cover();
};

}  // namespace wm
