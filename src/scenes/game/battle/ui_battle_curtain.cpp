/*
 * Plays one dimming sequence at a time on the component that started last, which a static handle
 * remembers. The active state of m_UIRoot marks a running sequence; until it is off again, further
 * calls to Show are dropped together with their action.
 */
#include "scenes/game/battle/ui_battle_curtain.h"

#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"

namespace wm {

WM_COMPONENT(UIBattleCurtain, Component, m_UIRoot, m_BlackMask);

void UIBattleCurtain::OnStart() {
    mInstance = this;
    m_UIRoot->SetActive(false);
    SetActive(m_BlackMask, false);
}

void UIBattleCurtain::Show(Action onFinishAction) {
    if (!mInstance || mInstance->m_UIRoot->IsActive()) return;
    mInstance->StopAllRoutines();
    mInstance->StartRoutine(mInstance->Sequence(std::move(onFinishAction)));
}

Routine UIBattleCurtain::Sequence(Action onFinishAction) {
    constexpr float kDarkest = 0.8f;
    constexpr float kLiftPerSecond = 3;
    m_UIRoot->SetActive(true);
    SetActive(m_BlackMask, true);
    m_BlackMask->m_Color = {0, 0, 0, 0};
    const Tween dimming = Tween::Value(*this, 0, kDarkest, 0.3f, [this](float alpha) { UpdateBackgroundAlpha(alpha); });
    co_await Seconds(0.2f);

    // Tween and loop both set the alpha, so the tween has to end before the lifting begins.
    dimming.Stop();
    // An action that throws must not end the routine here: the root would stay active and block
    // each later Show.
    Guarded([&] { RunIfSet(onFinishAction); });
    for (float alpha = kDarkest; alpha > 0;) {
        alpha = Clamp01(alpha - kLiftPerSecond * Time::Delta());
        UpdateBackgroundAlpha(alpha);
        co_await NextFrame();
    }
    m_UIRoot->SetActive(false);
}

}  // namespace wm
