/*
 * Polls AdManager at intervals and applies the answer to the listed objects and buttons.
 */
#include "services/ads/reward_ad_state_responsor.h"

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "services/ads/ad_manager.h"

namespace wm {

WM_COMPONENT(RewardAdStateResponsor, Component, m_CheckInterval, 广告可用时关闭的对象, 广告可用时显示的对象,
             广告可用时可点击的按钮);

void RewardAdStateResponsor::OnFrame() {
    mTimer -= Time::Delta();
    if (mTimer > 0) return;
    // The timer starts at 0, so the first frame checks at once. An interval of 0 or less checks in
    // every frame.
    mTimer = m_CheckInterval;
    const bool ready = AdManager::IsAwardedAdValid();
    for (Object* object : 广告可用时关闭的对象) SetActive(object, !ready);
    for (Object* object : 广告可用时显示的对象) SetActive(object, ready);
    for (Button* button : 广告可用时可点击的按钮) {
        if (button) button->m_Interactable = ready;
    }
}

}  // namespace wm
