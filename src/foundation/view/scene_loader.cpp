/*
 * Changes scenes in a coroutine: wait, fade the mask in, load, fade it out. LoadScene stores Param
 * before anything is loaded, so that the new scene can read it as it starts. The routine's Job is
 * kept in mSwitch, which tells whether a switch runs and lets a newer request stop it.
 */
#include "foundation/view/scene_loader.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "engine/core/scenes.h"
#include "foundation/view/auto_language.h"

namespace wm {
namespace {

constexpr float kDelay = 0.5f;
constexpr float kFaintestAlpha = 0.2f;
constexpr float kAlphaPerSecond = 4;

}  // namespace

WM_COMPONENT(SceneLoader, Component, m_BlackMask, m_LoadingText);

LoadSceneParam::LoadSceneParam(std::string name, const std::vector<Boxed>& paramList) : Name(std::move(name)) {
    // Stepping by pairs while i + 1 is in range skips a lone last key: of three entries only 0 and
    // 1 are used. Writing the test as size() - 1 would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < paramList.size(); i += 2) ParamDict[TextOf(paramList[i])] = paramList[i + 1];
}

void SceneLoader::OnStart() {
    mInstance = this;
    SetActive(m_BlackMask, false);
}

void SceneLoader::LoadScene(const std::string& sceneName, std::optional<LoadSceneParam> param) {
    Param = std::move(param);
    if (!mInstance) return Guarded([&] { Scenes::Load(sceneName); });
    mInstance->mSwitch.Stop();
    mInstance->mSwitch = mInstance->StartRoutine(mInstance->Switch(sceneName));
}

Routine SceneLoader::Switch(std::string sceneName) {
    co_await Seconds(kDelay);
    SetActive(m_BlackMask, true);
    // While it was hidden the text heard of no change of language.
    if (auto* const localised = m_LoadingText->GetObject().Get<AutoLanguageBase>()) localised->AutoSet();
    // From 0.2 to 1 at 4 per second takes about 0.2 seconds.
    for (float alpha = kFaintestAlpha; alpha < 1;) {
        SetAlpha(alpha += Time::Delta() * kAlphaPerSecond);
        co_await NextFrame();
    }
    // The engine logs a scene that is missing or faulty and keeps the present one, which is then uncovered again.
    co_await Scenes::LoadAsync(sceneName);
    for (float alpha = 1; alpha > kFaintestAlpha;) {
        SetAlpha(alpha -= Time::Delta() * kAlphaPerSecond);
        co_await NextFrame();
    }
    SetActive(m_BlackMask, false);
}

void SceneLoader::SetAlpha(float alpha) const {
    // The last step of a fade can overshoot 1, hence the clamp.
    m_BlackMask->m_Color.a = m_LoadingText->m_Color.a = Clamp01(alpha);
}

}  // namespace wm
