#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace wm {

class AudioSource;
class BoxCollider;
class SpriteRenderer;

/// Makes a button of a sprite in the world. A click sends a message to the handler object and then runs the action.
class SpriteButton : public Component {
public:
    /// Only buttons whose `hotControlState` equals this take clicks.
    static inline int curHotControlState = 0;

    void SetDisabled(bool disable);
    /// Does what a click does, even while disabled.
    void InvokeClickMethod();
    void CreateCollider();
    void CheckIsInScreen();

    Handle<Object> handlerObj;
    std::string onClickedMsg;
    std::string msgParam;
    int hotControlState = 0;
    bool isDisabled = false;
    Asset<Sprite> normalSprite;
    Asset<Sprite> downSprite;  ///< Without one, a press darkens the sprite.
    float delayCreateCollider = 0;
    Asset<AudioClip> clickSnd;
    bool checkUIObjectFirst = true;  ///< A press over a canvas element is ignored.
    bool SetGrayWhenDisabled = true;
    bool autoCheckInvisible = true;  ///< The collider is off while the sprite is off the screen.
    Action onClickAction;
};

}  // namespace wm
