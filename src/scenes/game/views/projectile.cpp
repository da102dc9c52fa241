/*
 * Flies a thrown object to its target and then runs its hit action. `Setup` only stores a flight
 * for `Go` to start later, while `FlyTo` starts one directly; both ways lead to `Fly`, which waits
 * for `FlyInArc`.
 */
#include "scenes/game/views/projectile.h"

#include "engine/core/reflection.h"
#include "ui/sound/sound_mgr.h"

namespace wm {

WM_COMPONENT(Projectile, Component, m_Height, m_HeartSprite, m_StoneSprite, m_BottleSprite, m_SpriteRenderer);

Routine FlyInArc(Handle<Object> body, Handle<Object> spinner, Vec3 target, float seconds, float height) {
    constexpr float kDegreesPerSecond = 190;
    const Vec3 start = body->Position();
    const float spin = target.x > start.x ? kDegreesPerSecond : -kDegreesPerSecond;

    // Worked out from the time flown, so that a slow frame cannot throw it off its arc.
    for (float flown = 0; flown < seconds;) {
        flown += Time::Delta();
        const float t = Progress(flown, seconds);
        // The added height is 0 at both ends and `height` midway: for 0.5 it is 0.375 at a quarter
        // of the way and 0.5 at half.
        body->SetPosition(Lerp(Vec2(start), Vec2(target), t) + Vec2(0, 4 * height * t * (1 - t)));
        spinner->SetLocalRotation(spinner->LocalRotation() + spin * Time::Delta());
        co_await NextFrame();
        // The body may have been destroyed during the wait, and the next pass would use it.
        if (!body) co_return;
    }
    // Sets the full target, z included, and is the whole move when `seconds` is 0.
    body->SetPosition(target);
}

void Projectile::Setup(Vec3 targetPos, float time, Action onHit) {
    mSetupTargetPos = targetPos;
    mSetupFlyTime = time;
    mSetupOnHit = std::move(onHit);
}

void Projectile::FlyTo(Vec3 targetPos, float time, Action onHit) {
    StartRoutine(Fly(targetPos, time, std::move(onHit)));
}

Routine Projectile::Fly(Vec3 targetPos, float time, Action onHit) {
    SoundMgr::PlaySoundEffect("ProjectileFly");
    Routine flight = FlyInArc(&GetObject(), &m_SpriteRenderer->GetObject(), targetPos, time, m_Height);
    co_await flight;
    GetObject().Destroy(0.1f);
    RunIfSet(onHit);
}

}  // namespace wm
