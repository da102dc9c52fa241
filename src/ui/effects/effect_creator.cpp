/*
 * Turns the configured list into a lookup table at start, from which CreateEffect clones prefabs
 * by name; until then each name gives null. The scaling functions are independent of the table and
 * multiply current values, so scaling by 2 twice gives 4.
 */
#include "ui/effects/effect_creator.h"

#include "engine/base/error.h"
#include "engine/core/reflection.h"
#include "engine/stage/particle_system.h"

namespace wm {

WM_RECORD(EffectCreator::EffectPrefabConfig, m_EffectName, m_Prefab);
WM_COMPONENT(EffectCreator, Component, m_PrefabConfig);

void EffectCreator::OnStart() {
    for (const auto& [name, prefab] : m_PrefabConfig) {
        // A map keeps the first entry for a key, so a second prefab of the same name would
        // otherwise be dropped silently.
        if (!mPrefabDic.emplace(name, prefab).second) throw Error("The effect '" + name + "' is listed twice");
    }
}

Object* EffectCreator::CreateEffect(const std::string& prefabName, Vec3 pos) {
    // The name is checked first because operator[] below would add an empty entry for an unknown
    // one.
    if (!mInstance || !mInstance->mPrefabDic.contains(prefabName)) return nullptr;
    Object& effect = mInstance->mPrefabDic[prefabName]->Clone();
    effect.SetPosition(pos);
    return &effect;
}

void EffectCreator::ScaleEffect(Object& eff, float scaleValue, bool scaleTransform) {
    if (scaleTransform) eff.SetLocalScale(eff.LocalScale() * scaleValue);
    for (ParticleSystem* particle : eff.GetAllInChildren<ParticleSystem>(ESearch::IncludeInactive)) {
        ScaleParticleSystem(*particle, scaleValue);
    }
}

void EffectCreator::ScaleParticleSystem(ParticleSystem& particle, float scaleValue) {
    if (particle.m_ScalingMode == EParticleScaling::Local) particle.ScaleSizes(scaleValue);
    if (particle.m_Shape != EParticleShape::Point) particle.m_ShapeSize *= scaleValue;
}

}  // namespace wm
