// The loop that plays the battle back, step by step.
#include "engine/core/tween.h"
#include "scenes/game/battle/gs_battle.h"
#include "scenes/game/playback/operations.h"

namespace wm {

using namespace Playback;

namespace {

// A tap is noticed at most about this much later.
constexpr float kStepPollSeconds = 0.05f;

// Health and attack changes count as one kind when operations are grouped.
bool IsStatChange(EBattleOperationType type) {
    return type == EBattleOperationType::调整生命值 || type == EBattleOperationType::调整攻击力;
}

/// How far from its slot a card begins its march onto the field.
float MarchDistance(const UICardSlot& slot) {
    // Cards further back start further out: slot 0 begins 10 units away, slot 2 begins 10 + 3 * 2
    // = 16.
    return 10 + 3 * static_cast<float>(slot.Index);
}

}  // namespace

// Runs until the queue is empty. The flag is cleared only when an operation is taken, so a tap
// during the intro already starts the first step.
Routine GS_Battle::PlayBattle() {
    co_await PlayIntro();
    co_await WaitForNextStep();
    while (const auto operation = mBattleResult->Get()) {
        mPlayNextStep = false;
        co_await SkipIfFaulty(Present(operation));
    }
}

Routine GS_Battle::PlayIntro() {
    for (UICardSlot* slot : m_LeftTeam->m_TeamSlots) {
        // The slot's card is dereferenced below, so empty slots must be passed over.
        if (slot->IsEmpty()) continue;
        slot->SetCardXMoveFromTo(-MarchDistance(*slot), 0);
        // Each card sets off 0.1 s after the one before it: slot 3 starts after 0.3 s and arrives
        // at 0.8 s, within the pause of 1 s below.
        Tween::MoveAxis(*slot->Card, EAxis::X, slot->GetObject().LocalPosition().x, 0.5f, ESpace::Local)
            .Ease(EEase::Linear)
            .Delay(0.1f * static_cast<float>(slot->Index));
    }
    // The player's row comes from the opposite side, hence the positive offset.
    for (UICardSlot* slot : m_RightTeam->m_TeamSlots) slot->SetCardXMoveFromTo(MarchDistance(*slot), 0);

    co_await Seconds(1);
    m_BattleStartAnimation->SetActive(true);
    co_await Seconds(2.7f);
    m_BattleStartAnimation->SetActive(false);
}

// Leaves the flag raised; PlayBattle clears it when it takes the next operation.
Routine GS_Battle::WaitForNextStep() {
    while (!mPlayNextStep) co_await Seconds(kStepPollSeconds);
}

// Takes the pointer by value, so this routine's frame holds it and `op` stays valid across every
// wait. Presenters that are awaited hold up the loop; the plain calls, such as ChangeSkill, finish
// at once and the next operation follows without a pause.
Routine GS_Battle::Present(BattleResult::OperationPtr operation) {
    const BattleOperation& op = *operation;
    // clang-format off
    switch (op.OprType) {
        case EType::前推队伍: co_await _PushForwardProcess(GetFollowingSameOperations(operation)); break;
        case EType::对撞: co_await _PkProcess(); break;
        case EType::触发技能: co_await _SkillProcess(op); break;
        case EType::调整生命值:
        // Both kinds share one presenter, which tells them apart again for each operation.
        case EType::调整攻击力: co_await _HpAndAtkChangeProcess(GetFollowingSameOperations(operation)); break;
        case EType::晕厥: co_await _FaintProcess(GetFollowingSameOperations(operation)); break;
        case EType::召唤: co_await _SummonProcess(GetFollowingSameOperations(operation)); break;
        case EType::吞噬: co_await _EatProcess(op); break;
        case EType::更换技能: ChangeSkill(op); break;
        case EType::更新卡牌: UpdateCard(op); break;
        case EType::移除卡牌: co_await _RemoveCardProcess(GetFollowingSameOperations(operation)); break;
        case EType::召唤入队: co_await _AllSummonJoinTeamProcess(op); break;
        case EType::设定Buff: co_await _SetBuff(op); break;
        case EType::移除Buff: RemoveBuff(op); break;
        case EType::触发Buff: co_await _BuffProcess(op); break;
        case EType::触发种族效果: co_await _RaceEffectProcess(GetFollowingSameOperations(operation)); break;
        // The result alone is not worth another tap.
        case EType::单步结束: if (mBattleResult->Count() >= 2) co_await WaitForNextStep(); break;
        // Reached in normal playback and after a skip alike, since OnSkipBattleBtn leaves this
        // operation in the queue.
        case EType::战斗结果: ShowResult(op); break;
        case EType::延时: co_await Seconds(Param<float>(op, "time")); break;
    }
    // clang-format on
}

// Gathers operations that can be shown together. A health change groups with an attack change in
// either order, while a faint groups only with other faints.
GS_Battle::OperationGroup GS_Battle::GetFollowingSameOperations(const BattleResult::OperationPtr& operation) {
    return TakeGroup(*mBattleResult, operation, [first = operation->OprType](EType type) {
        return type == first || (IsStatChange(type) && IsStatChange(first));
    });
}

// The IDs are asked of the rows themselves, so this works whether the player is team 1 or team 2.
UITeam* GS_Battle::RowOf(int teamID) const {
    if (teamID == m_LeftTeam->TeamID()) return m_LeftTeam;
    return teamID == m_RightTeam->TeamID() ? m_RightTeam.Get() : nullptr;
}

UICard* GS_Battle::CardAt(int teamID, int index) const {
    const UITeam* row = RowOf(teamID);
    return row ? row->GetCard(index) : nullptr;
}

// Looks the card up by team and index at the time of playback. Null has several causes: no reason
// was given, the team isn't in this battle, or the slot is empty by now. ChangeHpOrAtk checks the
// "reason" key to tell the first from the others.
UICard* GS_Battle::SourceOf(Operation operation) const {
    const auto* reason = operation.GetExtraParam<ChangeAttributeReason>("reason");
    return reason ? CardAt(reason->FromTeamID, reason->FromIndex) : nullptr;
}

}  // namespace wm
