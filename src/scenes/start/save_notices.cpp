#include "scenes/start/save_notices.h"

#include <algorithm>
#include <array>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "foundation/save/page_store.h"
#include "foundation/save/paged_data_base.h"
#include "foundation/text/string_mgr.h"
#include "foundation/view/h_view.h"
#include "foundation/view/scene_loader.h"
#include "profile/global_data.h"
#include "scenes/game/game_logic.h"
#include "scenes/game/shop/gs_shop.h"
#include "services/ads/ad_manager.h"
#include "ui/dialogs/info_tip.h"
#include "ui/dialogs/message_dlg.h"
#include "ui/dialogs/text_input_dlg.h"
#include "ui/guide/ui_guide_mgr.h"

namespace wm {
namespace {

/// How long a screen must have been calm, so that a notice does not jump at a player who has just arrived.
constexpr float kSettleTime = 1;

/// The pages that the player knows as parts of their progress, in the order in which they think of them.
constexpr std::array<std::string_view, 3> kKnownPages = {PlayerData::DataPageName, LevelProgress::DataPageName,
                                                         GlobalData::PENDING_PVE_GAME_PAGE};

/// The part of the player's progress that a page holds, in their words.
std::string PartOf(std::string_view page) {
    const bool known = std::ranges::find(kKnownPages, page) != kKnownPages.end();
    return StringMgr::Get(known ? Concat("save_part_", page) : "save_part_other");
}

std::string DescribeDamage(std::vector<std::string> pages) {
    const auto rank = [](const std::string& page) {
        return std::ranges::find(kKnownPages, page) - kKnownPages.begin();
    };
    std::ranges::stable_sort(pages, {}, rank);
    std::string text = StringMgr::Get("save_damaged_intro");
    for (const std::string& page : pages) text += Concat("\n• ", PartOf(page), " (", page, ".dat)");
    return Concat(text, "\n", StringMgr::Get("save_damaged_advice"));
}

/// The shop is calm once it takes commands and has shown all that the rules answered; a battle never is.
bool IsLevelCalm() {
    if (!GameLogic::Instance) return true;
    const auto* const shop = dynamic_cast<const GS_Shop*>(GameLogic::Instance->mCurState.Get());
    return shop && shop->TakesCommands() && shop->IsPlaybackDrained();
}

}  // namespace

WM_COMPONENT(SaveNotices, PopupDlg, m_Title, m_DlgText, m_Folder, OnOkBtn);

void SaveNotices::OnFrame() {
    if (IsOpen()) {
        if (mShownLanguage != static_cast<int>(StringMgr::Language())) Fill();
        return;
    }
    const bool failing = PagedDataBase::IsSavingFailing();
    // The all-clear waits for a scene that can show it and keeps it, not one that is about to go.
    if (mToldFailing && !failing && InfoTip::Exists() && !SceneLoader::IsSwitching()) {
        mToldFailing = false;
        InfoTip::AddMedium(StringMgr::Get("save_works_again"));
    }
    const bool damaged = PagedDataBase::DamagedPages().size() > mToldDamagedPages;
    if (!IsCalm() || (!damaged && (!failing || mToldFailing))) return;
    // The damage is told first: it names the folder too, and it happened before anything else this run.
    Tell(damaged ? ENotice::DamagedPages : ENotice::SavingFails);
}

bool SaveNotices::IsCalm() {
    // Only the scenes that show messages may show these; that leaves out the first one and the film.
    const bool calm = OkDlg::Exists() && !OkDlg::IsShowing() && !OkCancelDlg::IsShowing() &&
                      !TextInputDlg::IsShowing() && !UIGuideMgr::CurShowingGuide() && !SceneLoader::IsSwitching() &&
                      !AdManager::IsShowingAd() && !H::IsPointerHeldDown() && IsLevelCalm();
    mCalmFor = calm ? mCalmFor + Time::UnscaledDelta() : 0;
    return mCalmFor >= kSettleTime;
}

void SaveNotices::Tell(ENotice notice) {
    mShown = notice;
    if (notice == ENotice::DamagedPages) mToldDamagedPages = PagedDataBase::DamagedPages().size();
    if (notice == ENotice::SavingFails) {
        mToldFailing = true;
        Log::Warning("The saves cannot be written, and the player has been told");
    }
    Fill();
    Open();
}

void SaveNotices::Fill() {
    mShownLanguage = static_cast<int>(StringMgr::Language());
    const bool damage = mShown == ENotice::DamagedPages;
    m_Title->m_Text = StringMgr::Get(damage ? "save_damaged_title" : "save_failing_title");
    const std::string what =
        damage ? DescribeDamage(PagedDataBase::DamagedPages()) : StringMgr::Get("save_failing_text");
    m_DlgText->m_Text = Concat(what, "\n", StringMgr::Get("save_folder"));
    m_Folder->m_Text = PageStore::StoragePath();
}

void SaveNotices::OnOkBtn() {
    mCalmFor = 0;
    Close();
}

}  // namespace wm
