#pragma once

#include <string>

#include "engine/core/future.h"
#include "scenes/game/playback/operations.h"
#include "scenes/game/views/projectile.h"
#include "scenes/game/views/ui_card.h"
#include "scenes/game/views/ui_tip.h"

/// The pieces of show that the shop and the battle have in common.
namespace wm {

class FlyText;

namespace Playback {

enum class EStat { Atk, Hp };

/// On the scene's copy of a card. A loss stops at 0.
void ChangeStat(GameCard& card, EStat stat, int value);

/// An effect at a point of the world, removed after a while.
void ShowEffect(const std::string& name, Vec3 position, float seconds = 2);
/// The point over a card or a slot where its effects go.
Vec3 Over(ObjectRef cardOrSlot);

/// The card's animation and effect for a change of that sign; nothing for 0.
void ShowGainOrLoss(UICard& card, int value);

/// A projectile at the source card, set up for the target but still without a picture and waiting for its `Go`.
/// `onHit` gets the target, and is dropped when that is gone by then.
Projectile& PrepareThrow(const Projectile& prefab, const UICard& source, UICard& target,
                         std::function<void(UICard&)> onHit);
/// A heart for health gained, a stone for health lost, a bottle for attack.
void LoadStatImage(Projectile& projectile, EStat stat, int value);

/// Presents each change of a group, and then starts together the projectiles that `change` returned. Says whether
/// there were any.
template <class Group, class Change>
bool ThrowTogether(const Group& group, Change change) {
    std::vector<Projectile*> volley;
    ForEachInGroup(group, [&](const auto& operation) {
        if (Projectile* thrown = change(operation)) volley.push_back(thrown);
    });
    for (Projectile* projectile : volley) projectile->Go();
    return !volley.empty();
}

/// The name of a race's effect, flying up from above a card or a slot.
void ShowRaceText(const FlyText& prefab, ObjectRef cardOrSlot, ECardRaceType race);

/// These two go by the rows, for the card may have left its slot already. Where the tip goes is the caller's to add.
UITip::QueuedTip SkillTip(uint32_t cardProtoID, const SkillData* skill, const UICard* card);
UITip::QueuedTip BuffTip(const BuffData* buff, const UICard* card);

/// Shows the tip with the card's arrow on, if there is a card. The answer comes when the tip has closed and the arrow
/// is off again.
Future<> Explain(UITip::QueuedTip tip, UICard* card);
/// Hides whatever tip shows then, unless the owner is gone.
void HideTipAfter(const Tracked& owner, float seconds);

}  // namespace Playback
}  // namespace wm
