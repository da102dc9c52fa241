// A card's record on a save page.
#include "abilities/skill.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "foundation/data/static_data_mgr.h"
#include "profile/profile_support.h"
#include "rules/buff.h"
#include "rules/game_card.h"
#include "rules/saved_record.h"

namespace wm {
namespace {

// Saving and loading share this list, so the names cannot drift apart. Card is const when saving
// and mutable when loading.
template <class Card, class Visit>
void VisitValues(Card& card, Visit visit) {
    visit("_Atk", card.Atk);
    visit("_Hp", card.Hp);
    visit("_Def", card.Def);
    visit("_ExtraAtk", card.ExtraAtk);
    visit("_MinDamage", card.MinDamage);
    visit("_Freezed", card.Freezed);
    visit("_PriceDelta", card.PriceDelta);
    visit("_SkillEffectPerformTimesAddon", card.SkillEffectPerformTimesAddon);
    visit("_ItemHpAtkEffectInflateFactor", card.ItemHpAtkEffectInflateFactor);
    visit("_SkillDisabled", card.SkillDisabled);
    visit("_SkillTriggerTimesThisRound", card.SkillTriggerTimesThisRound);
}

// The amounts are visited by reference, so a config must exist. A counter without one is therefore
// saved with a default config and has one after loading.
template <class Visit>
void VisitCounter(EffectCounter& counter, Visit visit) {
    auto& config = counter.RemoveEffectConfig;
    if (!config) config.emplace();
    visit(".CounterType", counter.CounterType);
    visit(".CounterValue", counter.CounterValue);
    visit(".RemoveEffectConfig.RemoveType", config->RemoveType);
    visit(".RemoveEffectConfig.AddAtk", config->AddAtk);
    visit(".RemoveEffectConfig.AddHp", config->AddHp);
    visit(".RemoveEffectConfig.AddDef", config->AddDef);
    visit(".RemoveEffectConfig.AddExtraAtk", config->AddExtraAtk);
    visit(".RemoveEffectConfig.AddMinDamage", config->AddMinDamage);
    visit(".EffectSource", counter.EffectSource);
}

SavedRecord CounterRecord(std::string_view pageName, const std::string& keyPrefix, int index) {
    // With the prefix "Team[0]" and index 2 the keys start with "Team[0]_EffectCounter[2]".
    return {pageName, Format("{0}_EffectCounter[{1}]", keyPrefix, index)};
}

/// The extra information that is saved. References to other cards mean nothing outside a battle.
template <class Visit>
void VisitSavedInfo(Visit visit) {
    // These names are keys in saved data, so renaming one makes values saved under the old name
    // unreadable.
    visit("QualityLevel", &CardInfo::QualityLevel);
    visit("伤害值", &CardInfo::伤害值);
    visit("卡牌晕厥已触发", &CardInfo::卡牌晕厥已触发);
    visit("刚被吃掉的卡", &CardInfo::刚被吃掉的卡);
}

BoxedMap PackExtraInfo(const GameCard& card) {
    BoxedMap packed;
    VisitSavedInfo([&](std::string_view name, auto key) {
        // Only information that is present is packed, so that absent stays distinct from a stored
        // 0 or false after loading.
        if (card.HasExtraInfo(key)) packed[name] = card.GetExtraInfo(key);
    });
    return packed;
}

void UnpackExtraInfo(const BoxedMap& packed, GameCard& card) {
    VisitSavedInfo([&]<class T>(std::string_view name, Keyed<T> CardInfo::*key) {
        const Boxed* stored = packed.Find(name);
        // A missing name gives a null pointer, for which get_if also returns null, so it is passed
        // over silently. Only a value of another type is logged.
        if (const T* value = std::get_if<T>(stored)) {
            card.SetExtraInfo(key, *value);
        } else if (stored) {
            Log::Info(Concat("GameCard.GetExtraInfo:", name, " | stored as ", KindName(*stored)));
        }
    });
}

void LoadSkills(const SavedRecord& record, GameCard& card) {
    const auto skillID = record.Read<uint32_t>("_SkillProtoID");
    // The constructor has already loaded the level's own skill, so only a different one has to be
    // fetched. An id of 0 leaves the constructor's skill in place.
    if (skillID != 0 && skillID != card.DefaltSkillID()) {
        // Assigned directly, because LoadSkill would reset SkillEffectPerformTimesAddon, which has
        // just been read from the page.
        card.Skill = SkillMgr::GetSkill(skillID);
        if (!card.Skill) {
            Log::Info(Concat("GameCard.LoadFromDB:找不到Skill:", skillID));
            card.Skill = SkillMgr::GetSkill(card.DefaltSkillID());
        }
    }
    if (const auto extraSkillID = record.Read<uint32_t>("_ExtraSkillProtoID")) {
        card.ExtraSkill = SkillMgr::GetSkill(extraSkillID);
        card.ExtraSkillEffectPerformTimesAddon = record.Read<int>("_ExtraSkillEffectPerformTimesAddon");
    }
}

}  // namespace

void GameCard::SaveToDB(std::string_view pageName, const std::string& keyPrefix) const {
    // ProtoID() dereferences Proto, so a card without a row cannot be written.
    if (!Proto) {
        Log::Info("GameCard.SaveToDB:Proto == null");
        return;
    }
    const SavedRecord record(pageName, keyPrefix);
    // Deletes the key when the value is absent. Otherwise a buff or skill from an earlier save
    // would come back on loading.
    const auto writeIf = [&](bool isPresent, std::string_view name, auto value) {
        isPresent ? record.Write(name, value) : record.Delete(name);
    };
    record.Write("_ID", ID);
    record.Write("_TeamID", TeamID);
    record.Write("_ProtoID", ProtoID());
    record.Write("_Position", Position);
    record.Write("_Index", Index);
    record.Write("_Level", Level);
    record.Write("_Exp", Exp);
    VisitValues(*this, record.Writer());
    writeIf(Skill != nullptr, "_SkillProtoID", SkillID());
    // The arguments are evaluated even when nothing is written, so the null test is needed here as
    // well as inside writeIf.
    writeIf(ExtraSkill != nullptr, "_ExtraSkillProtoID", ExtraSkill ? ExtraSkill->Proto->ID : 0);
    writeIf(ExtraSkill != nullptr, "_ExtraSkillEffectPerformTimesAddon", ExtraSkillEffectPerformTimesAddon);

    // If the last save had 5 counters and this one has 3, the records of the other two would stay
    // behind. The count's key has the same start, so the deletion must come before the count is
    // written.
    record.DeleteAllStartingWith("_EffectCounter");
    record.Write("_EffectCounter.Count", Count(EffectCounterList));
    // Each counter is copied, because VisitCounter may add a config and the card is const here.
    for (int i = 0; EffectCounter counter : EffectCounterList) {
        VisitCounter(counter, CounterRecord(pageName, keyPrefix, i++).Writer());
    }

    writeIf(Buff != nullptr, "_BuffID", Buff ? Buff->ID : 0);
    writeIf(Buff != nullptr, "_BuffProtoID", Buff ? Buff->ProtoID() : 0);
    record.Write("_ExtraInfo", PackExtraInfo(*this));
}

CardPtr GameCard::LoadFromDB(std::string_view pageName, const std::string& keyPrefix) {
    const SavedRecord record(pageName, keyPrefix);
    const auto id = record.Read<uint32_t>("_ID");
    const auto protoID = record.Read<uint32_t>("_ProtoID");
    if (id == 0 || protoID == 0) {
        Log::Info(Concat("GameCard.LoadFromDB:ProtoID或id不存在:", protoID));
        return nullptr;
    }
    const CardData* proto = StaticDataMgr::Instance().CardDataMap.Find(protoID);
    if (!proto) {
        Log::Info(Concat("GameCard.LoadFromDB:找不到Proto:", protoID));
        return nullptr;
    }

    auto card =
        std::make_shared<GameCard>(id, proto, record.Read<ECardPosition>("_Position"), record.Read<int>("_Index"),
                                   record.Read("_Level", 1), record.Read<int>("_Exp"));
    card->TeamID = record.Read("_TeamID", 1);
    // Must follow the constructor, which derives attack and health from the row and sets the skill
    // addon to 0. The saved values replace those and bring back what the card had gained.
    VisitValues(*card, record.Reader());
    LoadSkills(record, *card);

    // Every counter is written whole, so a count that the page does not bear out means the page is damaged, and
    // nothing more is read from it.
    const std::string countKey = keyPrefix + "_EffectCounter.Count";
    for (int i = 0, count = StoredRecordCount(pageName, countKey); i < count; ++i) {
        const SavedRecord counterRecord = CounterRecord(pageName, keyPrefix, i);
        // VisitCounter writes this key for every counter, so its absence shows that the record is
        // missing.
        if (!counterRecord.Has(".CounterType")) {
            PagedDataBase::MarkPageDamaged(pageName,
                                           Concat(countKey, " is ", count, ", but counter ", i, " is missing"));
            return nullptr;
        }
        VisitCounter(card->EffectCounterList.emplace_back(), counterRecord.Reader());
    }
    if (!record.Has("_ID")) return nullptr;  // The count was more than the page holds.
    // Saving deletes this key for a card without a buff, so 0 means none.
    if (const auto buffProtoID = record.Read<uint32_t>("_BuffProtoID")) {
        card->Buff = std::make_shared<wm::Buff>(record.Read<uint32_t>("_BuffID"), buffProtoID);
    }
    UnpackExtraInfo(record.Read<BoxedMap>("_ExtraInfo"), *card);
    return card;
}

}  // namespace wm
