/*
 * Fills the two kinds of tile on a result screen. The card tile copies its numbers, picture and
 * level from a card and the card's static row, then sets the experience dots; it keeps no link to
 * the card, so later changes show only after another Load. The reward tile sets an icon and starts
 * a routine that runs the amount up from 0.
 */
#include "scenes/game/battle/result_widgets.h"

#include "engine/base/format.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/helpers/h_objects.h"
#include "foundation/text/string_mgr.h"
#include "foundation/view/h_view.h"
#include "rules/game_card.h"

namespace wm {

WM_COMPONENT(UIBattleResultCard, Component, m_Image, m_AtkText, m_HpText, m_LevelText, m_ExpDotBg2, m_ExpDotList2,
             m_ExpDotBg3, m_ExpDotList3);
WM_COMPONENT(UIBattleResultReward, Component, m_Icon, m_CountText, m_CoinSprite, m_DiamondSprite, m_PointSprite);

void UIBattleResultCard::OnStart() {
    m_ExpDotBg2->m_Sprite = H::GetResourceSprite("shengji-02", "ExpBg");
    m_ExpDotBg3->m_Sprite = H::GetResourceSprite("shengji-01", "ExpBg");
}

void UIBattleResultCard::Load(const CardPtr& cardData) {
    if (!cardData) return;
    m_AtkText->m_Text = ToText(cardData->Atk);
    m_HpText->m_Text = ToText(cardData->Hp);
    const CardData* row = StaticDataMgr::Instance().CardDataMap.Find(cardData->ProtoID());
    // Attack and health are already written by now; picture, level and dots keep their former
    // state.
    if (!row) return Log::Error(Concat("卡牌数据不存在：", cardData->ProtoID()));

    m_Image->m_Sprite = H::GetResourceSprite(row->ImageName, "Cards");
    m_Image->SetNativeSize();
    const bool chinese = StringMgr::Language() == StringMgr::ELanguage::简体中文;
    m_LevelText->m_Text = Format(chinese ? "{0}级" : "Lv.{0}", cardData->Level);
    ShowExperience(*cardData);
}

void UIBattleResultCard::ShowExperience(const GameCard& card) {
    // A card at its maximum level goes on, because both trays have to be hidden for it.
    if (!card.IsMaxLevel() && card.Level > 2) return;
    SetActive(m_ExpDotBg2, !card.IsMaxLevel() && card.Level == 1);
    SetActive(m_ExpDotBg3, !card.IsMaxLevel() && card.Level == 2);
    const auto& dots = card.Level == 1 ? m_ExpDotList2 : m_ExpDotList3;
    // Experience lights dots from the left: level 2 with Exp 1 has one lit dot and two grey ones.
    for (int i = 0; i < Count(dots); ++i)
        dots[i]->m_Color = H::ColorFromHtmlString(i < card.Exp ? "#F25906" : "#6D6D6D");
}

void UIBattleResultReward::Show(const Asset<Sprite>& icon, int count) {
    m_Icon->m_Sprite = icon;
    m_Icon->SetNativeSize();
    mCount = count;
    // An earlier count has to end first, or two routines would write to the same label.
    StopAllRoutines();
    StartRoutine(CountUp());
}

Routine UIBattleResultReward::CountUp() {
    constexpr double kSeconds = 0.5;
    m_CountText->m_Text = "0";
    for (double shown = 0; shown < mCount;) {
        co_await NextFrame();
        // The step follows the frame time, so any amount takes about half a second: 40 gains 8 in
        // a frame of 0.1 s. The cap makes the last number exact. An amount of 0 never enters the
        // loop and keeps the "0".
        shown = std::min<double>(shown + mCount * Time::Delta() / kSeconds, mCount);
        m_CountText->m_Text = ToText(static_cast<int>(shown));
    }
}

}  // namespace wm
