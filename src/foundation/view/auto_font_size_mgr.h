#pragma once

#include <vector>

#include "engine/core/component.h"
#include "foundation/text/string_mgr.h"

namespace wm {

/// Keeps the label on its own object out of AutoFontSizeMgr's scaling.
class SkipAutoFontSize : public Component {};

/// Scales every label of a scene by the language's factor, shortly after the scene is loaded or the language changes.
/// It lives on an object that is kept across scenes.
class AutoFontSizeMgr : public Component {
public:
    struct Config {
        StringMgr::ELanguage Language = StringMgr::ELanguage::English;
        float FontSizeScale = 1;
    };

    /// The first pass marks all that it scales, so that kept labels are not scaled anew with each scene.
    void AutoSizeFonts();

    std::vector<Config> Configs;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void AutoSizeFontsSoon();
    float ScaleOfLanguage() const;

    float mCureentFontScale = 1;  ///< What the present scene's labels have been scaled by.
    bool 已处理过切场景不删除的对象 = false;
};

}  // namespace wm
