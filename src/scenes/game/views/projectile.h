#pragma once

#include "engine/stage/sprite_renderer.h"

namespace wm {

/// Carries `body` to the target on an arc that rises `height` above the straight way, while `spinner` turns over.
Routine FlyInArc(Handle<Object> body, Handle<Object> spinner, Vec3 target, float seconds, float height);

/// What one card throws at another. It makes one flight, runs its hit action on landing, and then removes itself.
class Projectile : public Component {
public:
    void LoadHeartImage() { m_SpriteRenderer->m_Sprite = m_HeartSprite; }
    void LoadStoneImage() { m_SpriteRenderer->m_Sprite = m_StoneSprite; }
    void LoadBottleImage() { m_SpriteRenderer->m_Sprite = m_BottleSprite; }

    /// Nothing moves until `Go`, so that a volley can start together.
    void Setup(Vec3 targetPos, float time, Action onHit);
    void Go() { FlyTo(mSetupTargetPos, mSetupFlyTime, mSetupOnHit); }
    void FlyTo(Vec3 targetPos, float time, Action onHit);

    float m_Height = 0.5f;
    Asset<Sprite> m_HeartSprite;
    Asset<Sprite> m_StoneSprite;
    Asset<Sprite> m_BottleSprite;
    Handle<SpriteRenderer> m_SpriteRenderer;

private:
    Routine Fly(Vec3 targetPos, float time, Action onHit);

    Vec3 mSetupTargetPos;
    float mSetupFlyTime = 0;
    Action mSetupOnHit;
};

}  // namespace wm
