/*
 * Stages the result of one battle as a timed sequence. Show clears the page and starts Sequence,
 * which brings in the pieces with pauses between them, while the score count and the blinking
 * icons run beside it as routines of their own. Clear stops those routines, so a second Show
 * starts afresh. Init has to read the resting positions before the first slide, since the slides
 * are given them.
 */
#include "scenes/game/battle/ui_battle_result_page.h"

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/core/reflection.h"
#include "foundation/data/global_consts.h"
#include "foundation/version_info.h"
#include "scenes/game/battle/entrances.h"
#include "services/ads/ad_manager.h"
#include "ui/screen/ui_ajust_for_screen.h"

namespace wm {

WM_COMPONENT(UIBattleResultPage, Component, m_BlackBackground, m_WinTitleObject, m_LoseTitleObject, m_DrawTitleObject,
             m_WinIconAndHeartsBg, m_WinIconsObject, m_WinIcons, m_WinIconSprite_Active, m_WinIconSprite_Inactive,
             m_HeartIconsObject, m_HeartIcons, m_HeartSprite_Active, m_HeartSprite_Inactive, m_TotalScore,
             m_ContinueButtonObject);

namespace {

void SetPicture(Image& icon, const Asset<Sprite>& sprite) {
    icon.m_Sprite = sprite;
    icon.SetNativeSize();
}

/// The icons pop up from left to right, the first `litCount` of them lit.
void PopRow(const std::vector<Handle<Image>>& icons, int litCount, const Asset<Sprite>& lit,
            const Asset<Sprite>& unlit) {
    // A count of 0 leaves the whole row unlit, and one beyond its size lights all of it. The
    // delays grow by 0.03 s, so the third icon starts 0.06 s after the first.
    for (int i = 0; i < Count(icons); ++i) {
        SetPicture(*icons[i], i < litCount ? lit : unlit);
        Entrance::Pop(*icons[i]).Delay(0.03f * static_cast<float>(i));
    }
}

/// The icon wavers between what it was and what it has become.
Routine Blink(Handle<Image> icon, Asset<Sprite> before, Asset<Sprite> after) {
    constexpr int kTimes = 5;
    // Ten steps of 0.3 s make three seconds. The last step has the odd index 9, so the icon comes
    // to rest on `after`.
    for (int i = 0; i < 2 * kTimes; ++i) {
        SetPicture(*icon, i % 2 == 0 ? before : after);
        co_await Seconds(0.3f);
    }
}

}  // namespace

void UIBattleResultPage::Init() {
    H::CheckUIAdapt(*m_WinTitleObject);
    H::CheckUIAdapt(*m_ContinueButtonObject);
    // Read after the adapting, so that any shift it makes is part of the resting place.
    mTitleObjectInitLocalPos = m_WinTitleObject->LocalPosition();
    mContinueBtnInitLocalPos = m_ContinueButtonObject->LocalPosition();
}

// Runs on each activation and again from Show. The routines are stopped first, so that none of
// them can switch a piece back on afterwards.
void UIBattleResultPage::Clear() {
    StopAllRoutines();
    for (Object* piece : {m_WinTitleObject, m_LoseTitleObject, m_DrawTitleObject, m_WinIconsObject, m_HeartIconsObject,
                          m_ContinueButtonObject}) {
        piece->SetActive(false);
    }
    SetActive(m_WinIconAndHeartsBg, false);
    SetActive(m_TotalScore, false);
    UpdateBgAlpha(0);
}

void UIBattleResultPage::Show(EResult result, int winCount, int lives, int startScore, int endScore) {
    Clear();
    StartRoutine(Sequence(result, winCount, lives, startScore, endScore));
}

// Counted from the start, the title comes at 0.3 s, the trophies at 0.5 s, the hearts at 1 s and
// the button at 1.5 s. The score begins to move at about the same time as the button, because
// CountScore waits a second of its own.
Routine UIBattleResultPage::Sequence(EResult result, int winCount, int lives, int startScore, int endScore) {
    SetActive(m_TotalScore, true);
    m_TotalScore->m_Text = ToText(startScore);
    Tween::Value(*this, 0, 1, 0.35f, [this](float alpha) { UpdateBgAlpha(alpha); });
    co_await Seconds(0.3f);

    ShowTitle(result);
    co_await Seconds(0.2f);

    StartRoutine(CountScore(startScore, endScore));
    SetActive(m_WinIconAndHeartsBg, true);
    // Set at once, so the background does not appear at its old alpha before the tween takes over.
    UpdateWinIconBgAlpha(0);
    Tween::Value(*this, 0, 1, 0.2f, [this](float alpha) { UpdateWinIconBgAlpha(alpha); });
    ShowTrophies(winCount, result == EResult::Win);
    co_await Seconds(0.5f);

    ShowHearts(lives, result == EResult::Lose);
    co_await Seconds(0.5f);

    ShowContinueButton();
}

void UIBattleResultPage::ShowTitle(EResult result) {
    // The win title needs no switching off for the other results, since Clear has hidden it.
    if (result == EResult::Win) Entrance::Slide(*m_WinTitleObject, mTitleObjectInitLocalPos, 50);
    m_LoseTitleObject->SetActive(result == EResult::Lose);
    m_DrawTitleObject->SetActive(result == EResult::Draw);
}

void UIBattleResultPage::ShowTrophies(int winCount, bool justWon) {
    m_WinIconsObject->SetActive(true);
    PopRow(m_WinIcons, winCount, m_WinIconSprite_Active, m_WinIconSprite_Inactive);
    // The count already includes this win, so the new trophy is the last lit one: with 3 wins it
    // has index 2. More wins than icons, and no wins at all, blink nothing.
    if (justWon && InRange(m_WinIcons, winCount - 1)) {
        StartRoutine(Blink(m_WinIcons[winCount - 1], m_WinIconSprite_Inactive, m_WinIconSprite_Active));
    }
}

void UIBattleResultPage::ShowHearts(int lives, bool justLost) {
    // Bounded by the icons that exist, which keeps the index shown - 1 below valid. With 3 initial
    // lives and 5 icons, three hearts show.
    const int shown = std::min(GlobalConsts::PveInitLives(), Count(m_HeartIcons));
    if (shown < 1) return;
    m_HeartIconsObject->SetActive(true);
    for (int i = 0; i < Count(m_HeartIcons); ++i) SetActive(m_HeartIcons[i], i < shown);

    // Centred on the page, which follows the camera even while that shakes.
    const float middle =
        (m_HeartIcons.front()->GetObject().Position().x + m_HeartIcons[shown - 1]->GetObject().Position().x) / 2;
    // The row moves by the distance that its middle is off: with the outer hearts at x 1 and 3 and
    // the page at 0, it moves by -2. A row that is centred already moves by 0, so repeated calls
    // do not add up.
    m_HeartIconsObject->SetPosition(m_HeartIconsObject->Position() + Vec3(GetObject().Position().x - middle, 0, 0));

    PopRow(m_HeartIcons, lives, m_HeartSprite_Active, m_HeartSprite_Inactive);
    // The lives are those after the loss, so the lost heart is the first unlit one: with 2 left it
    // has index 2.
    if (justLost && InRange(m_HeartIcons, lives)) {
        StartRoutine(Blink(m_HeartIcons[lives], m_HeartSprite_Active, m_HeartSprite_Inactive));
    }
}

void UIBattleResultPage::ShowContinueButton() {
    // Without ads nothing needs room beside it.
    if (AdManager::IsAdOff() || VersionInfo::CurChannel() == EChannel::AppStore_CN) mContinueBtnInitLocalPos.x = 0;
    Entrance::Slide(*m_ContinueButtonObject, mContinueBtnInitLocalPos, -500);
}

Routine UIBattleResultPage::CountScore(int startScore, int endScore) {
    co_await Seconds(1);
    // From 10 to 13 the label shows 11, 12 and 13. If the end is not above the start, the loop is
    // skipped and the end score is set directly.
    for (int shown = startScore; shown < endScore;) {
        m_TotalScore->m_Text = ToText(++shown);
        co_await Seconds(0.15f);
    }
    m_TotalScore->m_Text = ToText(endScore);
}

}  // namespace wm
