// Clashes, wounds and gains, and how cards leave the field.
#include "abilities/skill.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/stage/camera.h"
#include "scenes/game/battle/gs_battle.h"
#include "scenes/game/playback/operations.h"
#include "scenes/game/playback/presentation.h"
#include "scenes/game/views/projectile.h"
#include "ui/effects/effect_creator.h"
#include "ui/effects/fly_text.h"
#include "ui/sound/sound_mgr.h"

namespace wm {

using namespace Playback;

namespace {

// Measured from the start of one clash to the start of the next.
constexpr double kSecondsBetweenClashes = 0.8;

void ShakeCamera() {
    Tween::Shake(Camera::Main(), {0.1f, 0.2f, 0}, 0.2f);
}

void PlayBlowSound() {
    SoundMgr::PlaySoundEffect(Concat("PK", Random::Range(1, 4)));
}

/// A change of attack or health, as it shows once it has reached its card.
struct StatChange {
    /// `caused` when it comes from an ability, whose card is gone if this is not thrown.
    void ShowAtOnce(UICard& card, bool caused) const {
        if (!caused && value > 0) SoundMgr::PlaySoundEffect("AddHpAtk");
        if (!caused && isWound) ShowDamage(card);
        Show(card);
    }

    void ShowOnHit(UICard& card) const {
        if (value > 0) SoundMgr::PlaySoundEffect("AddHpAtk");
        if (value > 0 && stat == EStat::Hp) SoundMgr::PlaySoundEffect("AddHpAtk");  // A heart rings twice as loud.
        if (isWound) {
            ShowDamage(card);
            ShakeCamera();
            PlayBlowSound();
        }
        Show(card);
    }

    // Refreshes both figures whichever one changed. ChangeHpOrAtk has altered the card data by
    // then, so this must not add the value again.
    void Show(UICard& card) const {
        card.UpdateHp();
        card.UpdateAtk();
        ShowGainOrLoss(card, value);
    }

    void ShowDamage(const UICard& card) const {
        FlyText& number = Clone(*numberPrefab);
        number.GetObject().SetPosition(Over(card));
        number.GetObject().SetActive(true);
        // A wound of -3 shows as 3. Widening to 64 bits before negating keeps the lowest int from
        // overflowing.
        number.Set(ToText(-int64_t{value}));
    }

    EStat stat;
    int value;
    bool isWound;  ///< A loss of health that is worth a number.
    Handle<FlyText> numberPrefab;
};

// A card without a skill counts as having no last words. 晕厥时 is the trigger "on fainting".
bool ActsOnFainting(const UICard& card) {
    return card.SkillProto && card.SkillProto->TriggerType == ETriggerType::晕厥时;
}

// The data goes first, then the view follows it.
void TakeOffField(UITeam& row, int index) {
    row.DeleteCardFromTeamData(index);
    row.UpdateAfterDeleteCard(index);
}

}  // namespace

Routine GS_Battle::_PkProcess() {
    const double due = mLastPkTime + kSecondsBetweenClashes;
    // If the last clash began at 10.0 s and it is now 10.3 s, this waits the remaining 0.5 s. A
    // last time of 0 means there has been no clash yet, so the first one starts at once.
    if (mLastPkTime > 0 && !Time::HasPassed(due)) co_await Seconds(static_cast<float>(due - Time::Now()));
    // Taken after the wait, so the next gap is counted from when this clash really began.
    mLastPkTime = Time::Now();

    const Handle<UICard> left = m_LeftTeam->GetCard(0);
    const Handle<UICard> right = m_RightTeam->GetCard(0);
    // A clash needs a card at the front of both rows, index 0.
    if (!left || !right) throw Error("GS_Battle._PkProcess error: card1 or card2 is null");
    left->PlayAttackAnimation();
    right->PlayAttackAnimation();
    co_await Seconds(0.1f);
    PlayBlowSound();
    SoundMgr::VibratePeek();
    co_await Seconds(0.2f);

    const Vec3 picture = left->m_CardImage->GetObject().Position();
    // The effect sits at x 0, and takes only its height and depth from the left card's picture.
    ShowEffect("ShouJi_Da", {0, picture.y, picture.z});
    ShakeCamera();
}

Routine GS_Battle::_HpAndAtkChangeProcess(OperationGroup group) {
    const bool thrown = ThrowTogether(group, [&](Operation operation) { return ChangeHpOrAtk(operation); });
    // One pause for the whole group. Changes that weren't thrown are already on show and need
    // none.
    if (thrown) co_await Seconds(0.6f);
}

// Changes the card's data at once, then either shows the change directly or leaves that to a
// projectile's hit.
Projectile* GS_Battle::ChangeHpOrAtk(Operation operation) {
    UICard* card = CardOf(operation);
    if (!card) throw Error("GS_Battle._HpAndAtkChangeProcess error: card is null");
    const UICard* source = SourceOf(operation);
    // Decided for each operation, because one group may mix health and attack changes.
    const EStat stat = operation.OprType == EType::调整生命值 ? EStat::Hp : EStat::Atk;
    // A health change of -3 is a wound; an attack change of -3 is not, nor is a health change
    // marked "noflytext".
    const bool isWound = stat == EStat::Hp && operation.Value < 0 && !operation.ExtraParamHasKey("noflytext");
    const StatChange change{stat, operation.Value, isWound, m_FlyNumberPrefab};

    ChangeStat(*card->CardData, stat, operation.Value);
    if (!source) {
        // A "reason" without a source means that the card behind the change can no longer be
        // found.
        change.ShowAtOnce(*card, operation.ExtraParamHasKey("reason"));
        return nullptr;
    }
    // The change is captured by value, since the hit comes after this method has returned.
    Projectile& projectile =
        PrepareThrow(*m_ProjectilePrefab, *source, *card, [change](UICard& hit) { change.ShowOnHit(hit); });
    LoadStatImage(projectile, stat, operation.Value);
    return &projectile;
}

Routine GS_Battle::_FaintProcess(OperationGroup group) {
    ForEachInGroup(group, [&](Operation operation) {
        // A card with last words stays until it is removed.
        UICard* card = CardOf(operation);
        // Flying out only hides the card. It stays in the row's data until its removal is played.
        if (card && !ActsOnFainting(*card)) FlyOut(*card, RowOf(operation.TeamID) == m_LeftTeam);
    });
    co_await Seconds(0.1f);
}

Routine GS_Battle::_RemoveCardProcess(OperationGroup group) {
    ForEachInGroup(group, [&](Operation operation) {
        UITeam* row = RowOf(operation.TeamID);
        if (!row) return;
        // Must come before TakeOffField, because it copies the card's picture. A card that flew
        // when it fainted is inactive and isn't flown twice, but is still taken out of the row
        // here.
        if (UICard* card = CardOf(operation)) FlyOut(*card, row == m_LeftTeam);
        TakeOffField(*row, operation.CardIndex);
    });
    co_await Seconds(0.4f);
}

// Flies a copy of the picture off to the card's own side, so the card itself can be hidden and
// removed from its row while the copy is still in the air.
void GS_Battle::FlyOut(UICard& card, bool leftwards) {
    if (!card.GetObject().IsActive()) return;  // It has flown already.
    const Object& picture = card.m_CardImage->GetObject();
    Object& copy = picture.Clone();
    // Position, scale and rotation are taken over in world terms so that the copy covers the
    // picture exactly.
    copy.SetPosition(picture.Position());
    copy.SetLocalScale(picture.WorldScale());
    copy.SetRotation(picture.Rotation());
    // Also marks the card as flown for the check at the top.
    card.GetObject().SetActive(false);

    // Attached to the copy so that it travels along; the effect may be missing.
    if (Object* trail = EffectCreator::CreateEffect("SiWang", Over(copy))) trail->SetParent(&copy);
    SoundMgr::PlaySoundEffect("FlyOut");
    StartRoutine(FlyInArc(&copy, &copy, copy.Position() + Vec3(leftwards ? -20 : 20, 0, 0), 0.6f, 4));
    copy.Destroy(1);
}

// The operation's own slot holds the card that is eaten; the parameter gives the index of the
// eater in the same team. If either is gone, only the closing pause remains.
Routine GS_Battle::_EatProcess(Operation operation) {
    UICard* eater = CardAt(operation.TeamID, Param<int>(operation, "吞噬发起卡牌"));
    if (eater && CardOf(operation)) {
        eater->PlayEatCardAnimation();
        if (RowOf(operation.TeamID) == m_LeftTeam) co_await Seconds(0.2f);
        ShakeCamera();
        // The row can't be null here, as CardOf has found a card in it.
        TakeOffField(*RowOf(operation.TeamID), operation.CardIndex);
    }
    co_await Seconds(0.5f);
}

Routine GS_Battle::_PushForwardProcess(OperationGroup group) {
    ForEachInGroup(group, [&](Operation operation) {
        if (UITeam* row = RowOf(operation.TeamID)) {
            row->ForcePushTeamDataForward(operation.Value);
            row->UpdateAfterPushForward(operation.Value);
        }
    });
    co_await Seconds(0.5f);
}

}  // namespace wm
