/*
 * Counts the displayed score towards a target, a little each frame. `SetScore` works on the
 * instance that `OnStart` registered, and before that it only logs an error. Without `isImmediate`
 * it restarts the count from the number now on display.
 */
#include "scenes/game/shop/ui_shop_team_score.h"

#include "engine/base/format.h"
#include "engine/core/reflection.h"
#include "engine/core/tween.h"

namespace wm {

WM_COMPONENT(UIShopTeamScore, Component, m_ScoreNumber);

void UIShopTeamScore::OnStart() {
    mInstance = this;
    ShowScore(mCurrentScore);
    StartRoutine(CountToTarget());
}

void UIShopTeamScore::SetScore(int score, bool isImmediate) {
    if (!mInstance) return Log::Error("UIShopTeamScore未初始化");
    mInstance->mTargetScore = score;
    if (isImmediate) return mInstance->ShowScore(score);
    mInstance->StopAllRoutines();
    mInstance->StartRoutine(mInstance->CountToTarget());
}

void UIShopTeamScore::ShowScore(int score) {
    mCurrentScore = score;
    m_ScoreNumber->m_Text = ToText(score);
}

Routine UIShopTeamScore::CountToTarget() {
    constexpr float kScaleSeconds = 0.2f;
    const int distance = std::abs(mTargetScore - mCurrentScore);
    mDisplaySpeed = distance > 100 ? 50 : distance > 50 ? 20 : 15;
    Tween::StopAll(*m_ScoreNumber);
    if (distance > 0) Tween::Scale(*m_ScoreNumber, mCurrentScore < mTargetScore ? 1.5f : 0.85f, kScaleSeconds);

    // `counted` keeps the fraction: at 15 points a second a frame of 0.02 s adds 0.3, which the
    // whole number shown would lose.
    for (double counted = mCurrentScore; mCurrentScore != mTargetScore;) {
        const double step = mDisplaySpeed * Time::Delta();
        // Moves by one step at most and stops on the target: from 9.9 towards 10 a step of 0.3
        // gives 10.
        counted = std::clamp<double>(mTargetScore, counted - step, counted + step);
        ShowScore(static_cast<int>(counted));
        co_await NextFrame();
    }
    Tween::StopAll(*m_ScoreNumber);
    Tween::Scale(*m_ScoreNumber, 1, kScaleSeconds);
}

}  // namespace wm
