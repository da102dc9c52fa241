#pragma once

#include "engine/base/enum_names.h"

/// The enumerations of the game data. Tables and saves store their numbers, and content and formulas spell their
/// names, so neither order nor spelling may change.
namespace wm {

/// When a skill or buff reacts.
BOOST_DEFINE_ENUM_CLASS(ETriggerType, 战斗开始时, 战斗结束时, 晕厥时, 攻击前, 攻击后, 击倒时, 受伤时, 伙伴攻击时,
                        伙伴技能触发时, Buff被装载时, 回合开始时, 回合结束时, 吃掉道具时, 卡牌购买时, 卡牌出售时,
                        被召唤时, 升级时, 商店升级时, 花费金币时)

/// Whose event may trigger it.
BOOST_DEFINE_ENUM_CLASS(ETriggerSource, 无, 自身, 任意己方, 包括自身的任意己方, 任意敌人, 前方单位, 后方单位,
                        最前方单位)

/// The rule that picks an effect's targets.
BOOST_DEFINE_ENUM_CLASS(EEffectTarget, 无, 自身, 触发源单位, 任意己方, 任意敌人, 前方单位, 后方单位, 我方前数单位,
                        我方后数单位, 敌方前数单位, 敌方后数单位, 所有单位, 所有我方单位, 除自己外所有我方单位,
                        所有敌方单位, 相邻单位, 所有当前商店单位, 随机当前商店单位, 所有当前和未来商店单位,
                        未来商店的单位, 己方生命值最高单位, 己方生命值最低单位, 己方攻击力最高单位, 己方攻击力最低单位,
                        敌方生命值最高单位, 敌方生命值最低单位, 敌方攻击力最高单位, 敌方攻击力最低单位, 指定的单位,
                        敌方第二排, 商店前数单位, 商店后数单位, 每个等级指定数量的伙伴, 攻击源)

/// What an effect's duration is counted in.
BOOST_DEFINE_ENUM_CLASS(EEffectDuationType, None, AttackTimes, BeAttackedTimes, Round, Forever)

/// Water, land, insect, flying.
BOOST_DEFINE_ENUM_CLASS(ECardRaceType, 水生, 陆地, 昆虫, 飞行)

/// The race effects: a skill that fires twice, a critical blow, surviving on one health, a piercing attack.
BOOST_DEFINE_ENUM_CLASS(ECardRaceEffectType, 技能双重触发, 普攻暴击, 一血免死, 攻击穿透)

/// The counter that an achievement follows.
BOOST_DEFINE_ENUM_CLASS(EAchievementType, 累计整场胜利次数, 累计回合胜利次数, 十回合连胜次数, 累计击倒敌人次数,
                        累计触发技能次数, 累计购买角色次数, 累计购买道具次数, 累计出售角色次数, 累计花费金币数量,
                        累计召唤角色数量, 拥有角色卡牌数量, 拥有卡组数量)

BOOST_DEFINE_ENUM_CLASS(EAwardType, 钻石, 角色, 食物道具, 功能道具)

/// The kind of a store product. Only card packs are on sale.
BOOST_DEFINE_ENUM_CLASS(EIapType, None, Currency, CardItemPack)

BOOST_DEFINE_ENUM_CLASS(ECardPosition, None, Shop, Team1, Team2)

BOOST_DEFINE_ENUM_CLASS(EGameResult, None, Win, Lose, Draw)

BOOST_DEFINE_ENUM_CLASS(ECardType, 无, 宠物, 食物)

/// The store edition of a build.
enum class EChannel { AppStore, GooglePlay, TapTap, AppStore_CN, Unknown = 100 };
BOOST_DESCRIBE_ENUM(EChannel, AppStore, GooglePlay, TapTap, AppStore_CN, Unknown)

}  // namespace wm
