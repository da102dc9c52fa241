// Skills, buffs and race effects: their tips and banners, and what they make of a card.
#include "foundation/data/static_data_mgr.h"
#include "scenes/game/battle/gs_battle.h"
#include "scenes/game/playback/operations.h"
#include "scenes/game/playback/presentation.h"
#include "scenes/game/views/by_index.h"
#include "scenes/game/views/projectile.h"
#include "ui/effects/fly_text.h"
#include "ui/sound/role_voice_mgr.h"
#include "ui/sound/sound_mgr.h"

namespace wm {

using namespace Playback;

// The card's table row comes from the operation's own parameter, not from the slot, so the tip can
// be built even when the card has already left the field.
Routine GS_Battle::_SkillProcess(Operation operation) {
    const StaticDataMgr& tables = StaticDataMgr::Instance();
    const CardData* cardRow = tables.CardDataMap.Find(Param<uint32_t>(operation, "CardProtoID"));
    if (!cardRow) throw Error("GS_Battle._SkillProcess error: cardProto is null");
    const SkillData* skillRow = tables.SkillDataMap.Find(operation.IDParam);
    if (!skillRow) throw Error("GS_Battle._SkillProcess error: skillProto is null");

    const UICard* card = CardOf(operation);
    // Only the player's cards speak, and an empty slot is silent.
    if (card && card->IsMyCard()) RoleVoiceMgr::PlayCardSound(cardRow->ID);
    const UITip::QueuedTip tip = SkillTip(cardRow->ID, skillRow, card);
    co_await ShowTip(operation, tip);
}

Routine GS_Battle::_BuffProcess(Operation operation) {
    const BuffData* row = StaticDataMgr::Instance().BuffDataMap.Find(operation.IDParam);
    if (!row) throw Error("GS_Battle._BuffProcess error: buffProto is null");

    const UICard* card = CardOf(operation);
    // The stage can only come from a card that still stands in the slot; without one the tip keeps
    // the stage that BuffTip gave it.
    UITip::QueuedTip tip = BuffTip(row, card);
    if (card) tip.Stage = card->CardProto()->Stage;
    co_await ShowTip(operation, tip);
}

// Takes the tip by value because it fills in the position and the side before passing it on.
Routine GS_Battle::ShowTip(Operation operation, UITip::QueuedTip tip) {
    const UITeam* row = RowOf(operation.TeamID);
    // The position comes from the slot and not the card, so a tip for a card that is gone still
    // appears in the right place.
    if (const UICardSlot* slot = row ? row->GetSlot(operation.CardIndex) : nullptr) {
        tip.CardPositon = slot->GetObject().Position();
    }
    tip.FlipX = row == m_RightTeam;

    const Future<> closed = Explain(std::move(tip), CardOf(operation));
    // Auto play only schedules the hiding and returns, so the next operation may begin while the
    // tip is still up. By hand, playback stands still until the tip is closed.
    if (mAutoPlay) {
        HideTipAfter(*this, 1);
    } else {
        co_await closed;
    }
}

Routine GS_Battle::_RaceEffectProcess(OperationGroup group) {
    ForEachInGroup(group, [&](Operation operation) {
        if (const UICard* card = CardOf(operation)) {
            ShowRaceText(*m_RaceEffectPrefab, *card, card->CardProto()->RaceType);
        }
    });
    // One pause covers the whole group, however many texts it has shown.
    co_await Seconds(0.4f);
}

Routine GS_Battle::_SetBuff(Operation operation) {
    const auto buff = NewBuff(operation);
    // The card has been summoned but has no slot yet, so it is looked up by ID among the row's
    // waiting cards. There is no view to update, and the routine ends without a pause.
    if (OptionalParam<bool>(operation, "new_summoned").value_or(false)) {
        if (const UITeam* row = RowOf(operation.TeamID)) {
            for (const CardPtr& waiting : row->SummonedCardDataList) {
                if (waiting->ID == operation.IDParam) waiting->SetBuff(buff);
            }
        }
        co_return;
    }

    UICard* card = CardOf(operation);
    if (!card) throw Error("_SetBuff error: card is null");
    const UICard* source = SourceOf(operation);
    // Only the view waits for the bottle: the battle goes on, and may use the buff up before it lands.
    card->CardData->SetBuff(buff);
    // With no card to throw from, the buff is shown at once.
    if (!source) co_return card->UpdateBuff();

    // The callback updates the picture and plays the sound when the bottle hits; the data was
    // changed above.
    Projectile& bottle = PrepareThrow(*m_ProjectilePrefab, *source, *card, [](UICard& hit) {
        hit.UpdateBuff();
        SoundMgr::PlaySoundEffect("AddHpAtk");
    });
    bottle.LoadBottleImage();
    bottle.Go();
    // A short beat only: the landing is not awaited.
    co_await Seconds(0.1f);
}

// An empty slot is an Error here, whereas ChangeSkill passes over it in silence.
void GS_Battle::RemoveBuff(Operation operation) {
    UICard* card = CardOf(operation);
    if (!card) throw Error("RemoveBuff error: card is null");
    card->CardData->SetBuff(nullptr);
    card->UpdateBuff();
}

void GS_Battle::ChangeSkill(Operation operation) {
    if (UICard* card = CardOf(operation)) {
        // The ID goes both to the battle data and to the view, which must agree: _FaintProcess
        // reads the view's SkillProto to decide whether a card may fly out.
        card->CardData->ChangeSkill(operation.IDParam);
        card->LoadSkillProto(operation.IDParam);
    }
}

// Works on the slot and not on the card in it, so it can fill an empty slot as well as replace a
// card.
void GS_Battle::UpdateCard(Operation operation) {
    const CardPtr card = NewCard(operation);
    UITeam* row = RowOf(operation.TeamID);
    const UICardSlot* slot = row ? row->GetSlot(operation.CardIndex) : nullptr;
    if (!slot) return;

    // The new card may be null, which empties the slot. The data is replaced before the reload so
    // that the view has the new card to load.
    ByIndex::Put(row->Cards(), operation.CardIndex, card);
    row->ReloadCard(operation.CardIndex);
    // Only the presence of the key counts, not its value, and an emptied slot gets no effect.
    if (card && operation.ExtraParamHasKey("changeproto")) ShowEffect("JinJi", Over(*slot), 1);
}

}  // namespace wm
