#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace wm {

class Label;

/// One level's button on the map. Its number comes from its place: "LevelIcon_3" under "LevelRoute_2" is level 13.
class LevelIcon : public Component {
public:
    /// Works out the number, shows it, and renames the object after it. A badly named icon is logged and left alone.
    void Initialize();
    /// Shows the level as passed, next or locked. A locked one cannot be pressed.
    void ReloadState();
    bool IsInView() const;
    void ShowUpAnimation();

    int LevelNumber = 0;
    Handle<Label> m_LevelNumberText;
    Asset<Sprite> m_NormalLevelIcon;
    Asset<Sprite> m_LockedLevelIcon;
    Asset<Sprite> m_CurrentLevelIcon;

protected:
    void OnEnable() override;

private:
    bool IsOnRoute() const;

    Vec3 mInitScale;
};

}  // namespace wm
