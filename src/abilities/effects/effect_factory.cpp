/*
 * Builds runnable effects out of parsed statements. The table row's fields are gathered into one
 * settings object, the row's formula is parsed, and each statement's word is looked up among the
 * commands to make its effect. Settings and statement are filled in after construction, so an
 * effect's constructor cannot rely on them.
 */
#include "abilities/effects/effect_factory.h"

#include "abilities/command_words.h"
#include "abilities/formula/string_formula.h"
#include "engine/base/log.h"

namespace wm::EffectFactory {

std::unique_ptr<EffectBase> CreateEffect(const StatementBase& statement) {
    if (const CommandWord* command = CommandWord::Find(statement.Name)) return command->NewEffect();
    Log::Info("无法根据字符指令创建对应的效果对象: " + statement.Name);
    return nullptr;
}

EffectList CreateEffects(const StatementList& statements, const EffectSettings& settings) {
    EffectList effects;
    for (const StatementPtr& statement : statements) {
        auto effect = CreateEffect(*statement);
        // One unknown word gives up the whole list, so a formula never runs in part.
        if (!effect) throw Error("A formula has a comparison where a command belongs");
        // The cast assigns the settings part alone and leaves the rest of the effect as it was
        // built.
        static_cast<EffectSettings&>(*effect) = settings;
        effect->EffectFormulaStatement = statement;
        effects.push_back(std::move(effect));
    }
    return effects;
}

EffectList CreateEffects(EffectOwnerType ownerType, const EffectFields& row, std::string targetFilter) {
    const EffectSettings settings{
        .EffectTarget = row.EffectTarget,
        .OwnerType = ownerType,
        .EffectTargetCount = row.TargetCount,
        .ExtraTargetFilter = std::move(targetFilter),
        .Duation = {row.DuationType, row.DuationValue},
    };
    return CreateEffects(StringFormula::ParseOnce(row.EffectString), settings);
}

}  // namespace wm::EffectFactory
