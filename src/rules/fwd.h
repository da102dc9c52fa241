#pragma once

#include <functional>
#include <memory>
#include <vector>

/// The names of the rules' and the abilities' types, for headers that only pass them along.
namespace wm {

class Ability;
class Battle;
class BattleResult;
class Buff;
class EffectBase;
class EventContext;
class GameBase;
class GameCard;
class GameEventCenter;
class GameItem;
class IdGenerator;
class PveGame;
class Shop;
class ShopOperations;
class Skill;
class Team;
struct GameEvent;
struct PendingPveGame;

using CardPtr = std::shared_ptr<GameCard>;
using ItemPtr = std::shared_ptr<GameItem>;
using BuffPtr = std::shared_ptr<Buff>;
using SkillPtr = std::shared_ptr<const Skill>;
using TeamPtr = std::shared_ptr<Team>;
using BattleResultPtr = std::shared_ptr<BattleResult>;
using ShopOperationsPtr = std::shared_ptr<ShopOperations>;

/// Where a list stands for a row of slots, an empty slot is null.
using CardList = std::vector<CardPtr>;
using ItemList = std::vector<ItemPtr>;
using EffectList = std::vector<std::unique_ptr<EffectBase>>;

/// An empty filter accepts every card.
using CardFilterDelegate = std::function<bool(const GameCard&)>;

}  // namespace wm
