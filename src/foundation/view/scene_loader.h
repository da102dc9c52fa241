#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "foundation/helpers/boxed.h"

namespace wm {

class Image;
class Label;

/// What one scene tells the next.
struct LoadSceneParam {
    /// `paramList` is key, value, key, value...; a last key without a value is ignored.
    explicit LoadSceneParam(std::string name = "", const std::vector<Boxed>& paramList = {});

    std::string Name;
    BoxedMap ParamDict;
};

/// Switches scenes behind a mask that fades in and out. It lives on an object that is kept across scenes, and takes
/// over at its first frame; until then scenes load without a fade.
class SceneLoader : public Component {
public:
    /// Abandons a switch that is under way. A name that no scene has is logged, and the present scene stays.
    static void LoadScene(const std::string& sceneName, std::optional<LoadSceneParam> param = std::nullopt);
    /// Whether a switch is under way, from its request until the new scene is uncovered.
    static bool IsSwitching() { return mInstance && mInstance->mSwitch.IsRunning(); }

    /// The parameter of the last switch.
    static inline std::optional<LoadSceneParam> Param;

    Handle<Image> m_BlackMask;
    Handle<Label> m_LoadingText;

protected:
    void OnStart() override;

private:
    Routine Switch(std::string sceneName);
    void SetAlpha(float alpha) const;

    static inline Handle<SceneLoader> mInstance;
    Job mSwitch;
};

}  // namespace wm
