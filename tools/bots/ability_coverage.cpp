/*
 * Finds out which abilities have an effect by comparing a textual snapshot taken before a run with
 * one taken after it. Runs may nest, so snapshots are kept as a stack, and each start must be
 * matched by an end.
 */
#include "tools/bots/ability_coverage.h"

#include "abilities/event_context.h"
#include "engine/base/format.h"
#include "foundation/data/static_data_mgr.h"
#include "rules/game_base.h"
#include "rules/shop.h"
#include "tools/bots/describe.h"

namespace wm {
namespace {

/// All that an effect can change.
std::string State(const EventContext& context) {
    // Logs and teams may be absent and are then skipped; the current game object must exist.
    std::string state = ToText(context.BattleLog() ? context.BattleLog()->Count() : 0);
    if (context.ShopLog()) state += ToText(context.ShopLog()->Count());
    for (const Team* team : {context.OwnTeam(), context.EnemyTeam()}) {
        if (team) state += Describe(team->Cards);
    }
    for (const auto& [teamID, shop] : context.Get(&Ctx::当前游戏对象)->ShopDic) state += Describe(*shop);
    return state;
}

}  // namespace

int AbilityCoverage::Runs(EffectOwnerType kind, uint32_t id) const {
    const auto found = mSeen.find({kind, id});
    return found == mSeen.end() ? 0 : found->second.runs;
}

bool AbilityCoverage::Acted(EffectOwnerType kind, uint32_t id) const {
    const auto found = mSeen.find({kind, id});
    return found != mSeen.end() && found->second.acted;
}

// Rows that never ran are included. A kind other than these three gives an empty list.
std::vector<uint32_t> AbilityCoverage::NeverActed(EffectOwnerType kind) const {
    std::vector<uint32_t> ids;
    const auto scan = [&](const auto& table) {
        for (const auto& [id, row] : table) {
            if (!Acted(kind, id)) ids.push_back(id);
        }
    };
    const StaticDataMgr& tables = StaticDataMgr::Instance();
    if (kind == EffectOwnerType::Skill) scan(tables.SkillDataMap);
    if (kind == EffectOwnerType::Item) scan(tables.ItemDataMap);
    if (kind == EffectOwnerType::Buff) scan(tables.BuffDataMap);
    return ids;
}

void AbilityCoverage::OnRunStart(EffectOwnerType kind, uint32_t id, const EventContext& context) {
    Seen& seen = mSeen[{kind, id}];
    ++seen.runs;
    // Pushed even when no snapshot is needed, so that the end can always pop.
    mStatesBefore.push_back(seen.acted ? "" : State(context));
}

void AbilityCoverage::OnRunEnd(EffectOwnerType kind, uint32_t id, const EventContext& context) {
    Seen& seen = mSeen[{kind, id}];
    // Once acted is set it stays set, so the empty placeholder is never compared. Changes made by
    // a nested run count for the outer one too.
    seen.acted = seen.acted || State(context) != mStatesBefore.back();
    mStatesBefore.pop_back();
}

}  // namespace wm
