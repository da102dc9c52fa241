#pragma once

#include <deque>
#include <string>

#include "engine/core/component.h"

namespace wm {

class Image;
class Label;

/// The scene's toasts: short messages, shown one at a time in the order asked for. The text that is on the screen is
/// not queued again.
class InfoTip : public Component {
public:
    enum class ESize { Small, Medium, Big };

    static void AddSmall(const std::string& text) { Add({text, ESize::Small}); }
    static void AddMedium(const std::string& text) { Add({text, ESize::Medium}); }
    static void AddLarge(const std::string& text) { Add({text, ESize::Big}); }
    /// Whether the scene has toasts. Without them, a toast that is asked for is dropped.
    static bool Exists() { return mInstance && mInstance->IsActiveAndEnabled(); }

    Handle<Image> m_SmallTipBackground;
    Handle<Label> m_SmallText;
    Handle<Image> m_MediumTipBackground;
    Handle<Label> m_MediumText;
    Handle<Image> m_BigTipBackground;
    Handle<Label> m_BigText;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Tip {
        std::string Text;
        ESize Size = ESize::Small;
    };

    static void Add(Tip tip);
    void Show();
    void HideAll();
    Routine _ShowProcess();  // NOLINT(bugprone-reserved-identifier)
    Routine ShowOne(Handle<Image> background, Handle<Label> label);

    static inline Handle<InfoTip> mInstance;

    std::deque<Tip> mTips;
    std::string mCurShowingText;
    Job mShowing;
};

}  // namespace wm
