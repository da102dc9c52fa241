#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace wm {

class ParticleSystem;

/// Makes the scene's one-shot visual effects by name. An effect belongs to whoever asked for it:
///
///     Destroy(EffectCreator::CreateEffect("GouMai", slot.Position()), 2);
class EffectCreator : public Component {
public:
    struct EffectPrefabConfig {
        std::string m_EffectName;
        Handle<Object> m_Prefab;
    };

    /// A new top-level object at that world position; null for an unknown name or in a scene without the table.
    static Object* CreateEffect(const std::string& prefabName, Vec3 pos = {});

    /// Scales every particle system on and below the object and, if asked, the object itself.
    static void ScaleEffect(Object& eff, float scaleValue, bool scaleTransform);
    static void ScaleParticleSystem(ParticleSystem& particle, float scaleValue);

    std::vector<EffectPrefabConfig> m_PrefabConfig;

protected:
    void OnCreate() override { mInstance = this; }
    void OnStart() override;

private:
    static inline Handle<EffectCreator> mInstance;

    std::map<std::string, Handle<Object>> mPrefabDic;
};

}  // namespace wm
