#pragma once

#include <string>
#include <vector>

#include "ui/banners/tip_panels.h"

namespace wm {

/// The scene's queue of notices for the banners at the top edge. Neighbours of one kind are shown as one batch.
class ScreenTopTipMgr : public Component {
public:
    struct NamedIcon {
        std::string m_Name;
        Asset<Sprite> m_Icon;
    };

    /// These two skip a notice that repeats the last one in the queue.
    static void AddTextTip(const std::string& text, Action finishAction = nullptr);
    static void AddTextIconTip(const std::string& text, Asset<Sprite> icon, Action finishAction = nullptr);
    static void AddTextIconTip(const std::string& text, const std::string& iconName, Action finishAction = nullptr);
    static void AddProgressTip(const std::string& title, float fromPercent, float toPercent,
                               const std::string& iconName, Action finishAction = nullptr);
    static bool IsShowing();

    std::vector<NamedIcon> m_NamedIcons;
    Handle<TextOnlyTipPanel> m_TextOnlyTipPanel;
    Handle<TextIconTipPanel> m_TextIconTipPanel;
    Handle<ProgressTipPanel> m_ProgressTipPanel;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    static void Add(std::shared_ptr<const TipBase> tip);
    static Asset<Sprite> IconNamed(const std::string& name);
    /// In the order of ETipType.
    std::vector<Handle<TipPanelBase>> Panels() const;

    static inline Handle<ScreenTopTipMgr> mInstance;

    TipList m_TipQueue;
};

}  // namespace wm
