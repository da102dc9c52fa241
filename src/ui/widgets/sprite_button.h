#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/graphics/sprite.h"
#include "engine/stage/box_collider.h"
#include "foundation/view/auto_language.h"

namespace wm {

class AudioSource;
class SpriteRenderer;

/// Makes a button of a sprite in the world. A click sends a message to the handler object and then runs the action.
class SpriteButton : public Component, public IColliderHandler, public ISpriteButton {
public:
    /// Only buttons whose `hotControlState` equals this take clicks.
    static inline int curHotControlState = 0;

    void SetSprites(Asset<Sprite> normal, Asset<Sprite> down) override {
        normalSprite = std::move(normal);
        downSprite = std::move(down);
    }
    void SetDisabled(bool disable);
    /// Does what a click does, even while disabled.
    void InvokeClickMethod();
    void CreateCollider();
    void CheckIsInScreen();

    void OnColliderDown() override;
    void OnColliderUp() override;
    void OnColliderClick() override;
    void OnVisible() override { SetOnScreen(true); }
    void OnInvisible() override { SetOnScreen(false); }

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

protected:
    void OnStart() override;

private:
    /// Finds the renderer and notes its normal tint, the first time.
    bool FindRenderer();
    void SetOnScreen(bool onScreen);

    bool bIsDown = false;
    long long mReleaseFrame = -1;  ///< When the last accepted press ended: only such a release makes a click.
    Color oldColor;
    Handle<SpriteRenderer> spriteRenderer;
    Handle<BoxCollider> buttonCollider;
    Handle<AudioSource> audioSource;
};

}  // namespace wm
