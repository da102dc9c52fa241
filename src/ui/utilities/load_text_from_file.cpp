/*
 * Loads the resource on start and copies its bytes into the label as they are. A failed load is
 * logged with its path and leaves the old text standing.
 */
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "foundation/resources/my_resources.h"

namespace wm {

/// Fills its object's label from a text resource.
class LoadTextFromFile : public Component {
public:
    void Load() const {
        const auto file = MyResources::Load(m_FilePath);
        if (!file) return Log::Error("LoadTextFromFile.Load() failed: " + m_FilePath);
        if (auto* label = GetObject().Get<Label>()) label->m_Text = file->bytes;
    }

    std::string m_FilePath;

protected:
    void OnStart() override { Load(); }
};
WM_COMPONENT(LoadTextFromFile, Component, m_FilePath, Load);

}  // namespace wm
