/*
 * Builds the map of levels and turns a tap on an icon into an offer to play. Init schedules the
 * numbering of the icons and then the scroll to the current level; later taps are checked against
 * mLevelIconDic, which the numbering fills. A tap stores the chosen level in
 * GlobalData::LevelProgress, and EnterSelectedLevel reads it from there when the dialog is
 * confirmed. The scroller that a tap stops is set going again by UIEnterLevelStartDlg when it
 * closes.
 */
#include "scenes/menu/map/menu_sub_page_level.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/core/reflection.h"
#include "engine/input/screen.h"
#include "foundation/data/global_consts.h"
#include "foundation/events/event_mgr.h"
#include "foundation/text/string_mgr.h"
#include "foundation/view/scene_loader.h"
#include "profile/global_data.h"
#include "scenes/game/game_data_center.h"
#include "scenes/menu/map/level_icon.h"
#include "scenes/menu/map/level_icon_scroller.h"
#include "scenes/menu/map/ui_enter_level_start_dlg.h"
#include "scenes/menu/menu_mgr.h"
#include "scenes/menu/panels/ui_diamond_count_panel.h"
#include "ui/dialogs/info_tip.h"
#include "ui/sound/sound_mgr.h"

namespace wm {
namespace {

constexpr int kLastLevel = GlobalConsts::已开发完成的关卡;

/// 1 at 16:9 and wider, growing to 1.1 at 4:3.
float MapScale() {
    // For example, 16:10 gives 1 / 1.6 = 0.625, a third of the way from 0.5625 to 0.75, and so a
    // scale of about 1.033.
    return Lerp(1.0f, 1.1f, (1 / Screen::Aspect() - 0.5625f) / 0.1875f);
}

void EnterSelectedLevel() {
    GameDataCenter::CurLevelID = GlobalData::LevelProgress.CurLevel;
    Log::Info(Concat("进入关卡：", GameDataCenter::CurLevelID));
    SceneLoader::LoadScene("Game");
}

}  // namespace

WM_COMPONENT(MenuSubPage_Level, TabPageBase, m_Map, m_LevelScroller, m_LevelIconRoot, m_CurLevelSign, OnLevelIconClick,
             OnEnterNextLevelBtn);

void MenuSubPage_Level::Init(TabPageSwitcherBase& tabPageSwitcher) {
    TabPageBase::Init(tabPageSwitcher);
    // Without this, progress saved beyond the last level would make the dialog offer a level whose
    // icon is hidden.
    if (GlobalData::LevelProgress.CurLevel > kLastLevel) GlobalData::LevelProgress.SetCurLevel(kLastLevel);
    m_LevelIconRoot->SetLocalScale(m_LevelIconRoot->LocalScale() * MapScale());
    DelayCall(0.01f, [this] { AddAllLevelIcons(); });
    DelayCall(0.02f, [this] { m_LevelScroller->ScrollToCurrentLevel(); });
}

void MenuSubPage_Level::OnShow(const std::string&) {
    UIDiamondCountPanel::Hide();
    m_Map->SetActive(true);
}

void MenuSubPage_Level::OnHide() {
    m_Map->SetActive(false);
}

void MenuSubPage_Level::AddAllLevelIcons() {
    mLevelIconDic.clear();
    m_CurLevelSign->SetActive(false);
    for (LevelIcon* icon : m_LevelIconRoot->GetAllInChildren<LevelIcon>()) {
        icon->Initialize();
        AddOneLevelIconToList(icon->LevelNumber, *icon);
        // With 4 levels passed the sign goes to icon 5; it stays hidden if no icon matches.
        // Widening to 64 bits first keeps the addition from wrapping.
        if (icon->LevelNumber != std::int64_t{GlobalData::LevelProgress.CurPassedLevel} + 1) continue;
        m_CurLevelSign->SetActive(true);
        PutSignOn(*icon);
    }
}

void MenuSubPage_Level::AddOneLevelIconToList(int number, LevelIcon& icon) {
    if (number > kLastLevel) return SetActive(&icon, false);
    // For a duplicate number emplace keeps the first icon, and a tap on either puts the sign on
    // that one.
    if (!mLevelIconDic.emplace(number, &icon).second) Log::Error(Concat("The map has two icons for level ", number));
    icon.ReloadState();
}

void MenuSubPage_Level::PutSignOn(const LevelIcon& icon) {
    m_CurLevelSign->SetPosition(Vec2(icon.GetObject().Position()));
}

void MenuSubPage_Level::OnLevelIconClick(const std::string& strLevel) {
    // Reading the flag also clears it, so it swallows one click at most.
    if (std::exchange(IgnoreNextLevelIconClick, false)) return;
    if (!GlobalData::PlayerData.GetCurrentCardGroup()) {
        Log::Error("当前没有卡片组");
        InfoTip::AddMedium(StringMgr::Get("ui_卡组_进入游戏没有卡组的提示"));
        DelayCall(1, [] { MenuMgr::SwitchPage(MenuMgr::kDeckPage); });
        return;
    }

    SoundMgr::PlaySoundEffect("ButtonClick");
    const std::optional<std::uint16_t> level = ParseNumber<std::uint16_t>(strLevel);
    // The check must precede the lookup with [] below, which would add an empty entry for an
    // unknown number.
    if (!level || !mLevelIconDic.contains(*level)) return Log::Error(Concat("The map has no level '", strLevel, "'"));
    if (*level == GlobalData::LevelProgress.CurLevel) return OnEnterNextLevelBtn();

    // Keeps the map still during the half second in which the sign is seen on its new icon.
    m_LevelScroller->SetStopped(true);
    GlobalData::LevelProgress.SetCurLevel(*level);
    PutSignOn(*mLevelIconDic[*level]);
    DelayCall(0.5f, [this] { OnEnterNextLevelBtn(); });
}

void MenuSubPage_Level::OnEnterNextLevelBtn() {
    UIEnterLevelStartDlg::Show(GlobalData::LevelProgress.CurLevel, EnterSelectedLevel);
}

void MenuSubPage_Level::忽略下次点击关卡图标() {
    if (mInstance) mInstance->IgnoreNextLevelIconClick = true;
}

void MenuSubPage_Level::取消忽略下次点击关卡图标() {
    if (mInstance) mInstance->IgnoreNextLevelIconClick = false;
}

}  // namespace wm
