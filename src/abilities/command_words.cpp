/*
 * Holds the table that ties each word of the formula language to two makers, one for the statement
 * and one for the effect that carries it out. Listing the words and finding one both use this
 * constant array, so a new word needs a single entry here besides its two classes.
 */
#include "abilities/command_words.h"

#include "abilities/effects/attribute_effects.h"
#include "abilities/effects/card_state_effects.h"
#include "abilities/effects/control_effects.h"
#include "abilities/effects/harm_effects.h"
#include "abilities/effects/shop_effects.h"
#include "abilities/effects/summon_effects.h"

namespace wm {
namespace {

// Makes one table entry. The lambdas capture nothing, so they turn into plain function pointers
// and the whole table can be built at compile time.
template <class Statement, class Effect>
constexpr CommandWord Command(std::string_view word) {
    return {word, []() -> std::shared_ptr<StatementBase> { return std::make_shared<Statement>(); },
            []() -> std::unique_ptr<EffectBase> { return std::make_unique<Effect>(); }};
}

// An effect asks for its statement by type, so the two halves of an entry must fit. Words may
// share an effect: copyatk, copyhp and copyskill all make EffectCopyProperty, which tells them
// apart by the statement's type. A word must not appear twice, since Find would return only the
// first.
constexpr CommandWord kCommands[] = {
    Command<IfStatement, EffectIf>("if"),
    Command<AddAtkStatement, EffectAddAttack>("addatk"),
    Command<AddHpStatement, EffectAddHp>("addhp"),
    Command<AddDefStatement, EffectAddDef>("adddef"),
    Command<AddMinDamageStatement, EffectAddMinDamage>("addmindamage"),
    Command<AddExtraAtkStatement, EffectAddExtraAttack>("addextraatk"),
    Command<DamageStatement, EffectDamage>("damage"),
    Command<AddPetByIDStatement, EffectSummon>("addpetbyid"),
    Command<AddRandPetStatement, EffectSummon>("addrandpet"),
    Command<SpitPetStatement, EffectEatAndSummon>("spitpet"),
    Command<ChangeAllItemPriceStatement, EffectChangeAllItemPrice>("changeallitemprice"),
    Command<CopySkillStatement, EffectCopyProperty>("copyskill"),
    Command<InflateItemEffectStatement, EffectInflateItemEffect>("inflateitemeffect"),
    Command<AddSkillTriggerTimesStatement, EffectAddSkillTriggerCount>("addskilltriggertimes"),
    Command<AddBuffStatement, EffectAddBuff>("addbuff"),
    Command<CopyAtkStatement, EffectCopyProperty>("copyatk"),
    Command<CopyHpStatement, EffectCopyProperty>("copyhp"),
    Command<AddCoinStatement, EffectAddCoin>("addcoin"),
    Command<AddExpStatement, EffectAddExp>("addexp"),
    Command<FaintStatement, EffectFaint>("faint"),
    Command<AddItemStatement, EffectAddItem>("additem"),
    Command<AddRandItemStatement, EffectAddRandItem>("addranditem"),
    Command<ReplaceItemStatement, EffectReplaceItem>("replaceitem"),
    Command<RevivePetStatement, EffectRevivePet>("revivepet"),
    Command<SetAtkStatement, EffectSetAttack>("setatk"),
    Command<SetPriceDeltaStatement, EffectSetPriceDelta>("setpricedelta"),
    Command<ChangeProtoStatement, EffectChangeProto>("changeproto"),
    Command<RemoveBuffStatement, EffectRemoveBuff>("removebuff"),
    Command<StealRandomItemStatement, EffectStealRandomItem>("stealrandomitem"),
    Command<RandomPositionStatement, EffectRandomPosition>("randomposition"),
    Command<DelayStatement, EffectDelay>("delay"),
};

}  // namespace

std::span<const CommandWord> CommandWord::TypeDic() {
    return kCommands;
}

const CommandWord* CommandWord::Find(std::string_view word) {
    for (const CommandWord& command : TypeDic()) {
        // The match is exact: "addatk" is found, "AddAtk" is not.
        if (command.Word == word) return &command;
    }
    return nullptr;
}

}  // namespace wm
