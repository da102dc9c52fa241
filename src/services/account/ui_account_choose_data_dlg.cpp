/*
 * Fills two columns, the local profile and the summary of the cloud copy, and unlocks the two
 * buttons only when the cloud side is complete. `OnEnable` blanks the labels and schedules
 * `ReloadUIInfomations`, which shows the local values and requests the summary that
 * `ShowCloudSummary` displays. Each button asks for confirmation, locks both again and then
 * restores or uploads the profile.
 */
#include "services/account/ui_account_choose_data_dlg.h"

#include "engine/base/format.h"
#include "engine/base/preferences.h"
#include "engine/base/text.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "foundation/helpers/binary_date.h"
#include "foundation/text/string_mgr.h"
#include "foundation/view/scene_loader.h"
#include "profile/global_data.h"
#include "services/account/account_prompts.h"
#include "services/account/cloud_save_mgr.h"
#include "services/local_time.h"
#include "ui/dialogs/info_tip.h"
#include "ui/dialogs/message_dlg.h"

namespace wm {
namespace {

std::string LevelText(std::uint32_t level) {
    return Format(StringMgr::Get("ui_通过关卡_第x关"), level);
}

std::string CardsText(std::uint32_t count) {
    return Format(StringMgr::Get("ui_拥有x张卡牌"), count);
}

/// None when the entry is missing, or is nothing that could be counted.
std::optional<std::uint32_t> CountAt(const BoxedMap& summary, std::string_view key) {
    const Boxed* const entry = summary.Find(key);
    // Goes through text, so the entry need not have been stored as an unsigned integer to be
    // counted.
    return entry ? ParseNumber<std::uint32_t>(TextOf(*entry)) : std::nullopt;
}

}  // namespace

WM_COMPONENT(UIAccountChooseDataDlg, Component, m_ChooseCloudDataBtn, m_ChooseLocalDataBtn, m_Cloud_Time, m_Cloud_Level,
             m_Cloud_CardCount, m_Local_Time, m_Local_Level, m_Local_CardCount, ReloadUIInfomations, OnUseCloudDataBtn,
             OnUseLocalDataBtn);

void UIAccountChooseDataDlg::OnEnable() {
    for (Label* label :
         {m_Cloud_Time, m_Cloud_Level, m_Cloud_CardCount, m_Local_Time, m_Local_Level, m_Local_CardCount}) {
        label->m_Text = "---";
    }
    AllowChoice(false);
    DelayCall(0.1f, [this] { ReloadUIInfomations(); });
}

void UIAccountChooseDataDlg::OnDisable() {
    // A dialog closed within the 0.1 s must not start its request afterwards.
    CancelDelayedCalls();
    mSummaryRequest = nullptr;
}

void UIAccountChooseDataDlg::ReloadUIInfomations() {
    AllowChoice(false);
    // Zero stands for a time that is absent or cannot be parsed, and the present moment is shown
    // in its place.
    const std::int64_t saved = LocalTime::Parse(Preferences::GetString("LastSaveTime")).value_or(0);
    m_Local_Time->m_Text = LocalTime::Describe(saved != 0 ? saved : BinaryDate::Now());
    m_Local_Level->m_Text = LevelText(GlobalData::LevelProgress.CurPassedLevel);
    m_Local_CardCount->m_Text = CardsText(GlobalData::PlayerData.UnlockedCardCount());

    // Replacing the object drops the answer to an earlier request. It has to exist before the
    // call, which may answer at once from the cache.
    mSummaryRequest = std::make_unique<Tracked>();
    CloudSaveMgr::LoadFeatureDataAsync(*mSummaryRequest, [this](bool success, const BoxedMap& summary) {
        // After a failure the cloud column keeps its dashes and both buttons stay locked.
        if (success) ShowCloudSummary(summary);
    });
}

void UIAccountChooseDataDlg::ShowCloudSummary(const BoxedMap& summary) {
    const Boxed* const saved = summary.Find("LastSaveTime");
    const auto level = CountAt(summary, "CurPassedLevel");
    const auto cards = CountAt(summary, "UnlockedCardCount");
    // All three entries are needed: with a time and a level but no card count, nothing is shown
    // and no choice is offered. A time that is present but unreadable does not block the choice,
    // because the present moment replaces it below.
    if (!saved || !level || !cards) return;
    AllowChoice(true);
    m_Cloud_Time->m_Text = LocalTime::Describe(LocalTime::Parse(TextOf(*saved)).value_or(BinaryDate::Now()));
    m_Cloud_Level->m_Text = LevelText(*level);
    m_Cloud_CardCount->m_Text = CardsText(*cards);
}

void UIAccountChooseDataDlg::OnUseCloudDataBtn() {
    OkCancelDlg::Show(StringMgr::Get("ui_是否覆盖本地数据提示"), [self = Handle(this)] {
        self->AllowChoice(false);
        // The dialog itself owns this request, so if it is destroyed before the answer, the local
        // profile is not overwritten.
        CloudSaveMgr::LoadAllDataAsync(*self, [](bool success, const BoxedMap& data) {
            // The short circuit keeps the empty data of a failed load away from the local profile.
            const bool restored = success && GlobalData::RestoreFromCloudData(data, false);
            InfoTip::AddSmall(StringMgr::Get(restored ? "ui_云端数据加载成功" : "ui_云端数据加载失败"));
            if (restored) SceneLoader::LoadScene("Menu");  // Anew, so that every page shows the restored profile.
        });
    });
}

void UIAccountChooseDataDlg::OnUseLocalDataBtn() {
    OkCancelDlg::Show(StringMgr::Get("ui_是否覆盖云端数据提示"), [self = Handle(this)] {
        // Locked before the upload starts, so the player cannot begin a restore while the cloud
        // copy is being replaced.
        self->AllowChoice(false);
        AccountPrompts::UploadProfile(*self);
    });
}

void UIAccountChooseDataDlg::AllowChoice(bool allowed) {
    m_ChooseCloudDataBtn->m_Interactable = allowed;
    m_ChooseLocalDataBtn->m_Interactable = allowed;
}

}  // namespace wm
