#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"

namespace wm {

class Label;

/// A text over the board that pops in, waits, rises as it fades, and removes its own object.
class FlyText : public Component {
public:
    /// With `spriteFont`, each character is shown as the picture of that name in the text's sprite set.
    void Set(const std::string& text, Color color = {}, bool spriteFont = false);

    Handle<Label> m_TextMesh;

protected:
    void OnStart() override;

private:
    static const std::string& AsSprites(const std::string& text);
    Routine Rise();
    Routine Pop();
    Routine Fade();

    static constexpr float mDelay = 0.2f;
    static inline std::map<std::string, std::string> mText2SpriteTextDic;
};

}  // namespace wm
