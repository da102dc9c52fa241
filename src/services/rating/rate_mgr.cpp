/*
 * Checks whether a rating prompt is due, starts it, and hands control back to the caller through a
 * stored continuation. CheckAndShow is static and works through the instance enabled in the
 * current scene. The delayed call and both buttons all end in Finish.
 */
#include "services/rating/rate_mgr.h"

#include <utility>

#include "engine/core/reflection.h"
#include "engine/core/tween.h"
#include "foundation/events/event_mgr.h"
#include "foundation/helpers/binary_date.h"
#include "foundation/save/crypto_prefs.h"
#include "profile/global_data.h"
#include "services/local_time.h"
#include "services/rating/google_play_rate_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kLevelsBeforeAsking = 5;
constexpr std::string_view kDateKey = "ShowRateDialogDate";

}  // namespace

WM_COMPONENT(RateMgr, Component, m_UIRoot, m_Panel, OnYesBtn, OnNoBtn);

void RateMgr::CheckAndShow(Action onFinishAction) {
    if (!mInstance) return RunIfSet(onFinishAction);
    // The call may come before OnStart. The flag in Init then keeps OnStart from hiding the root a
    // second time.
    mInstance->Init();
    const std::int64_t lastShown = CryptoPrefs::GetLong(kDateKey);
    // Zero stands for no recorded date.
    const bool dueByDate = lastShown == 0 || !LocalTime::IsToday(lastShown);
    if (!dueByDate || mShowedThisLaunch || GlobalData::LevelProgress.CurPassedLevel < kLevelsBeforeAsking) {
        return RunIfSet(onFinishAction);
    }
    mShowedThisLaunch = true;
    mInstance->mOnFinishAction = std::move(onFinishAction);
    mInstance->ShowRateDialog();
}

void RateMgr::Init() {
    if (!std::exchange(mInitialized, true)) SetActive(m_UIRoot, false);
}

void RateMgr::ShowRateDialog() {
    Object::Create("GooglePlayRateMgr").Add<GooglePlayRateMgr>().Show();
    // The day counts as used even if the player has left the scene within the second.
    static const Tracked kWholeRun;
    EventMgr::DelayAction(
        kWholeRun, [] { CryptoPrefs::SetLong(kDateKey, BinaryDate::Now()); }, 1);
    EventMgr::DelayAction(
        *this, [this] { Finish(); }, 1);
}

void RateMgr::OnYesBtn() {
    CryptoPrefs::SetBool("IsRated", true);
    CryptoPrefs::Save();
    GooglePlayRateMgr::OpenStorePage();
    Finish();
}

void RateMgr::OnNoBtn() {
    if (m_Panel) Tween::Scale(*m_Panel, 0, 0.3f).Ease(EEase::InBack);
    // Waits just past the 0.3 second shrink before the root is hidden.
    DelayCall(0.31f, [this] { Finish(); });
}

void RateMgr::Finish() {
    SetActive(m_UIRoot, false);
    // The action is emptied before it runs, so a button press followed by the delayed Finish runs
    // it only once.
    RunIfSet(std::exchange(mOnFinishAction, nullptr));
}

}  // namespace wm
