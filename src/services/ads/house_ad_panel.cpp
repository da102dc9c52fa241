/*
 * Shows the card and reports it as watched if no countdown is running when the close handler is
 * called.
 */
#include "services/ads/house_ad_panel.h"

#include <cmath>
#include <utility>

#include "engine/base/format.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(HouseAdPanel, Component, m_UIRoot, m_CountDown, m_TimeText, m_ClaimBtn, OnCloseBtn);

void HouseAdPanel::Show(float seconds, std::function<void(bool)> closed) {
    if (!mInstance) return closed(false);
    mInstance->mClosed = std::move(closed);
    mInstance->m_UIRoot->SetActive(true);
    mInstance->m_ClaimBtn->SetActive(false);
    mInstance->m_CountDown->SetActive(seconds > 0);
    if (seconds > 0) mInstance->mCountingDown = mInstance->StartRoutine(mInstance->CountDown(seconds));
}

Routine HouseAdPanel::CountDown(float seconds) {
    // Rounded up to whole steps: 2.5 s shows 3, 2, 1 and lasts three seconds.
    for (int left = static_cast<int>(std::ceil(seconds)); left > 0; --left) {
        m_TimeText->m_Text = ToText(left);
        co_await UnscaledSeconds(1);
    }
    m_CountDown->SetActive(false);
    m_ClaimBtn->SetActive(true);
}

void HouseAdPanel::OnCloseBtn() {
    // Read before Stop, after which a countdown cut short would look finished.
    const bool watched = !mCountingDown.IsRunning();
    mCountingDown.Stop();
    m_UIRoot->SetActive(false);
    // Emptied before the call, so a callback that shows the panel again does not lose its new one.
    if (const auto closed = std::exchange(mClosed, nullptr)) closed(watched);
}

}  // namespace wm
