/*
 * Rescales the font sizes of the current scene's labels to the language's factor. A pass
 * multiplies by the new factor over the one already applied, so no original sizes have to be kept.
 * A scene load sets the applied factor back to 1, because new labels arrive unscaled.
 */
#include "foundation/view/auto_font_size_mgr.h"

#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "foundation/events/event_mgr.h"

namespace wm {

WM_COMPONENT(SkipAutoFontSize, Component);
WM_RECORD(AutoFontSizeMgr::Config, Language, FontSizeScale);
WM_COMPONENT(AutoFontSizeMgr, Component, Configs);

void AutoFontSizeMgr::OnStart() {
    EventMgr::AddEventHandler("LanguageChanged", {this, &AutoFontSizeMgr::AutoSizeFontsSoon});
    Scenes::Loaded().Add(*this, [this](const std::string&) {
        mCureentFontScale = 1;
        AutoSizeFontsSoon();
    });
}

void AutoFontSizeMgr::OnDestroy() {
    EventMgr::RemoveEventHandler("LanguageChanged", {this, &AutoFontSizeMgr::AutoSizeFontsSoon});
}

void AutoFontSizeMgr::AutoSizeFonts() {
    Log::Info("调整字体大小");
    const float scale = ScaleOfLanguage();
    for (Label* label : World::Current().Root().GetAllInChildren<Label>(ESearch::IncludeInactive)) {
        if (label->GetObject().Get<SkipAutoFontSize>()) continue;
        // Going from a factor of 1.2 to 0.9, a label designed at 40 stands at 48 and becomes 36. A
        // configured factor must not be 0, as the next pass divides by it.
        label->m_FontSize *= scale / mCureentFontScale;
        if (!已处理过切场景不删除的对象) label->GetObject().Add<SkipAutoFontSize>();
    }
    mCureentFontScale = scale;
    已处理过切场景不删除的对象 = true;
}

void AutoFontSizeMgr::AutoSizeFontsSoon() {
    // When two passes are queued close together, the second finds the factor already applied and
    // multiplies by 1.
    DelayCall(0.01f, [this] { AutoSizeFonts(); });
}

float AutoFontSizeMgr::ScaleOfLanguage() const {
    for (const Config& config : Configs) {
        // The first entry for a language wins; a language without an entry keeps the designed
        // sizes.
        if (config.Language == StringMgr::Language()) return config.FontSizeScale;
    }
    return 1;
}

}  // namespace wm
