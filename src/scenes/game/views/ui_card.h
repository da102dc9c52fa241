#pragma once

#include "engine/stage/animation.h"
#include "rules/game_card.h"
#include "scenes/game/views/offer_face.h"
#include "scenes/game/views/ui_tip.h"

namespace wm {

/// One card on the board: an offer, or a member of a team in the shop or in battle. It shows the scene's copy of a
/// card, and only when told to: playback changes the copy first and the view when the change lands. The object
/// stands at the animal's feet; its slot owns its x, so the clips move a child.
class UICard : public Component {
public:
    static inline const Vec3 CardEffectPosDelta{0, 0.5f, -0.5f};

    /// Binds a card and shows all of it. A number that differs pulses when it is the same card as before.
    void Load(CardPtr cardData);
    void UpdateAtk() { ShowNumber(*m_AtkText, CardData->Atk, true); }
    void UpdateHp() { ShowNumber(*m_HpText, CardData->Hp, true); }
    void UpdateLevelAndExp();
    void UpdateBuff();
    void LoadSkillProto(uint32_t skillProtoID);
    void ShowArrowSign(bool show) { SetActive(m_ArrowSign, show); }
    void HighlightTextChange(Label& textMesh);

    void PlayAttackAnimation() { PlayClipOfSide("CardAttack"); }
    void PlayEatCardAnimation() { PlayClipOfSide("CardEatCard"); }
    void PlayAddHpOrAtkAnimation() { PlayClipOfSide("CardZengQiang"); }
    void PlayBehitAnimation() { PlayClipOfSide("CardShouJi"); }
    /// The bounce of a card that has just been put down.
    void PlayLandAnimation();

    const wm::CardData* CardProto() const { return CardData ? CardData->Proto : nullptr; }
    bool IsMyCard() const;
    bool IsEnemyCard() const { return CardData && !IsShopCard() && !IsMyCard(); }
    bool IsShopCard() const { return CardData && CardData->Position == ECardPosition::Shop; }
    /// What an offer costs, or what a team card sells for.
    int Price() const;
    bool IsMaxLevel() const { return CardData && CardData->IsMaxLevel(); }
    int MaxExp() const { return CardData ? CardData->MaxExp() : 1; }
    /// The tip about the card and its skill, without price or buff.
    UITip::QueuedTip Tip() const;

    CardPtr CardData;
    const SkillData* SkillProto = nullptr;

    Handle<Label> m_AtkText;
    Handle<Label> m_HpText;
    Handle<SpriteRenderer> m_CardImage;
    Handle<SpriteRenderer> m_Level;
    Handle<SpriteRenderer> m_StageImage;
    Handle<Animation> m_Animation;  ///< May be absent.
    Handle<Object> m_ArrowSign;
    Handle<Object> m_FreezedMask;
    Handle<OfferFace> m_OfferFace;  ///< Only on the shop's offers.

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    bool IsTeamCard() const;
    void ShowNumber(Label& text, int number, bool pulse);
    void PlayClipOfSide(std::string_view clip);
    Routine Pulse(Handle<Object> text);

    Handle<Object> mBuffEffectObject;
    Vec3 mAtkTextInitScale{1};
};

}  // namespace wm
