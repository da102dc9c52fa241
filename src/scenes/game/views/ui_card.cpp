/*
 * Draws a card's numbers, picture, badge and buff. `Load` binds a card and refreshes its view, and
 * the smaller update methods redraw one part after the bound data has changed. The card's position
 * decides the badge: a team card wears its level, another card its stage. A changed number pulses
 * in a routine that scales from the size stored in `OnCreate`, so that has to run first.
 */
#include "scenes/game/views/ui_card.h"

#include "abilities/skill.h"
#include "engine/base/format.h"
#include "engine/core/reflection.h"
#include "engine/stage/particle_system.h"
#include "foundation/data/global_consts.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/text/string_mgr.h"
#include "foundation/view/h_view.h"
#include "rules/buff.h"
#include "scenes/game/game_data_center.h"
#include "ui/effects/effect_creator.h"

namespace wm {

WM_COMPONENT(UICard, Component, m_AtkText, m_HpText, m_CardImage, m_Level, m_StageImage, m_Animation, m_ArrowSign,
             m_FreezedMask, m_OfferFace);

void UICard::OnCreate() {
    // This one scale is the resting size of both numbers: the health label is put back to it too.
    mAtkTextInitScale = m_AtkText->GetObject().LocalScale();
    ShowArrowSign(false);
}

void UICard::OnDisable() {
    // A pulse ends here, wherever it was.
    for (const Label* text : {m_AtkText.Get(), m_HpText.Get()}) {
        if (text) text->GetObject().SetLocalScale(mAtkTextInitScale);
    }
}

void UICard::Load(CardPtr cardData) {
    // Compared before `CardData` is replaced. A different card's numbers are not a change of this
    // one, so they appear without a pulse.
    const bool sameCard = CardData && CardData->ID == cardData->ID;
    CardData = std::move(cardData);
    ShowNumber(*m_AtkText, CardData->Atk, sameCard);
    ShowNumber(*m_HpText, CardData->Hp, sameCard);

    const wm::CardData* row = StaticDataMgr::Instance().CardDataMap.Find(CardData->ProtoID());
    if (!row) return Log::Error(Concat("卡牌数据不存在：", CardData->ProtoID()));
    m_CardImage->m_Sprite = H::GetResourceSprite(row->ImageName, "Cards");
    // The player's cards and shop offers are mirrored; enemy cards are shown as drawn.
    m_CardImage->m_FlipX = !IsEnemyCard();
    UpdateLevelAndExp();
    SkillProto = CardData->Skill ? CardData->Skill->Proto : nullptr;
    ShowArrowSign(false);
    SetActive(m_FreezedMask, CardData->Freezed);
    UpdateBuff();
    // The floor at 0 is for display only: a `Price()` of -1 is shown as 0 but still returned as
    // -1.
    if (m_OfferFace) m_OfferFace->Show(row->Stage, StringMgr::Get(row->Name), std::max(0, Price()));
}

void UICard::UpdateLevelAndExp() {
    SetActive(m_Level, IsTeamCard());
    SetActive(m_StageImage, !IsTeamCard());
    if (IsTeamCard()) {
        // Level 2 with 1 experience gives "Lv2-1".
        const std::string badge = IsMaxLevel() ? "LvMax" : Format("Lv{0}-{1}", CardData->Level, CardData->Exp);
        m_Level->m_Sprite = H::GetResourceSprite(badge, "CardLevelExp");
    } else {
        m_StageImage->m_Sprite = StageSprite(CardProto()->Stage);
    }
}

void UICard::UpdateBuff() {
    if (!CardData->Buff) return SetActive(mBuffEffectObject, false);

    const BuffData* row = StaticDataMgr::Instance().BuffDataMap.Find(CardData->Buff->ProtoID());
    if (!row) return Log::Error(Concat("Buff数据不存在：", CardData->Buff->ProtoID()));
    // The effect is made for the first buff and then kept: losing the buff only hides it, and a
    // later buff changes its texture.
    if (!mBuffEffectObject) {
        mBuffEffectObject = EffectCreator::CreateEffect("Buff");
        if (!mBuffEffectObject) return;
        mBuffEffectObject->SetParent(&GetObject(), EKeep::LocalPlace);
        mBuffEffectObject->SetLocalPosition(Vec3(0, 0, -0.1f));
    }
    mBuffEffectObject->SetActive(true);
    if (auto* particles = mBuffEffectObject->GetInChildren<ParticleSystem>()) {
        const Asset<Sprite> picture = H::GetResourceSprite(row->ImageName, "Items");
        particles->SetTexture(picture ? picture->texture : nullptr);
    }
}

void UICard::LoadSkillProto(uint32_t skillProtoID) {
    SkillProto = StaticDataMgr::Instance().SkillDataMap.Find(skillProtoID);
}

bool UICard::IsMyCard() const {
    return CardData && CardData->TeamID == GameDataCenter::MyTeamID;
}

bool UICard::IsTeamCard() const {
    return CardData && (CardData->Position == ECardPosition::Team1 || CardData->Position == ECardPosition::Team2);
}

int UICard::Price() const {
    if (IsTeamCard()) return GlobalConsts::CardRecyclePrice(CardData->Level) + CardData->PriceDelta;
    return IsShopCard() ? CardData->Price() : 0;
}

UITip::QueuedTip UICard::Tip() const {
    return {.MainImage = m_CardImage->m_Sprite,
            .Title = UITip::GetCardName(CardProto()),
            .Text = UITip::GetSkillText(SkillProto),
            .Stage = CardProto()->Stage,
            .CardPositon = GetObject().Position(),
            .FlipX = true,
            .CardProtoID = CardData->ProtoID()};
}

void UICard::PlayClipOfSide(std::string_view clip) {
    if (m_Animation) m_Animation->Play(Concat(clip, IsMyCard() ? "_MyTeam111" : "_EnemyTeam111"));
}

void UICard::PlayLandAnimation() {
    if (m_Animation) m_Animation->Play("Land");
}

void UICard::ShowNumber(Label& text, int number, bool pulse) {
    // Compares with the text on the label, not with older card data, so a card that was changed in
    // place still pulses.
    const std::string before = std::exchange(text.m_Text, ToText(number));
    if (pulse && before != text.m_Text) HighlightTextChange(text);
}

void UICard::HighlightTextChange(Label& textMesh) {
    if (GetObject().IsActive()) StartRoutine(Pulse(&textMesh.GetObject()));
}

Routine UICard::Pulse(Handle<Object> text) {
    float factor = 1;
    // Grows by 3 a second up to 1.5, in about 0.17 s, then shrinks by 5 a second down to 1, in
    // about 0.1 s.
    for (bool growing = true; growing || factor > 1; growing = growing && factor < 1.5f) {
        factor += (growing ? 3.0f : -5.0f) * Time::Delta();
        text->SetLocalScale(mAtkTextInitScale * factor);
        co_await NextFrame();
    }
    // The last step can pass below 1, for example from 1.02 to 0.94 in a frame of 0.016 s, so the
    // exact size is set again.
    text->SetLocalScale(mAtkTextInitScale);
}

}  // namespace wm
