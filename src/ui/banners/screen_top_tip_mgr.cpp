/*
 * Queues notices and hands them to three banners, one banner at a time. The static calls build a
 * notice and pass it to Add, which reaches the scene's queue through mInstance; before OnStart has
 * set that, notices are dropped. In each frame with no banner up, OnFrame gives the front run of
 * like notices to the panel of that kind. The panel switches itself off when it is done, which
 * lets the next batch through.
 */
#include "ui/banners/screen_top_tip_mgr.h"

#include "engine/core/reflection.h"

namespace wm {

WM_RECORD(ScreenTopTipMgr::NamedIcon, m_Name, m_Icon);
WM_COMPONENT(ScreenTopTipMgr, Component, m_NamedIcons, m_TextOnlyTipPanel, m_TextIconTipPanel, m_ProgressTipPanel);

void ScreenTopTipMgr::AddTextTip(const std::string& text, Action finishAction) {
    Add(std::make_shared<TextOnlyTip>(TipBase{ETipType::TextOnly, text, std::move(finishAction)}));
}

void ScreenTopTipMgr::AddTextIconTip(const std::string& text, Asset<Sprite> icon, Action finishAction) {
    Add(std::make_shared<TextIconTip>(TipBase{ETipType::TextIcon, text, std::move(finishAction)}, std::move(icon)));
}

void ScreenTopTipMgr::AddTextIconTip(const std::string& text, const std::string& iconName, Action finishAction) {
    AddTextIconTip(text, IconNamed(iconName), std::move(finishAction));
}

void ScreenTopTipMgr::AddProgressTip(const std::string& title, float fromPercent, float toPercent,
                                     const std::string& iconName, Action finishAction) {
    Add(std::make_shared<ProgressTip>(TipBase{ETipType::Progress, title, std::move(finishAction)}, IconNamed(iconName),
                                      fromPercent, toPercent));
}

void ScreenTopTipMgr::Add(std::shared_ptr<const TipBase> tip) {
    if (!mInstance) return;
    TipList& queue = mInstance->m_TipQueue;
    // Only the end of the queue is compared, so a text already handed to a banner can be queued
    // again. Kind and text decide, not the icon.
    const bool repeats = !queue.empty() && queue.back()->mType == tip->mType && queue.back()->mText == tip->mText;
    if (!repeats || tip->mType == ETipType::Progress) queue.push_back(std::move(tip));
}

Asset<Sprite> ScreenTopTipMgr::IconNamed(const std::string& name) {
    if (!mInstance) return nullptr;
    for (const NamedIcon& icon : mInstance->m_NamedIcons) {
        if (icon.m_Name == name) return icon.m_Icon;
    }
    Log::Error("ScreenTopTipMgr: no icon named " + name);
    return nullptr;
}

std::vector<Handle<TipPanelBase>> ScreenTopTipMgr::Panels() const {
    return {m_TextOnlyTipPanel, m_TextIconTipPanel, m_ProgressTipPanel};
}

bool ScreenTopTipMgr::IsShowing() {
    const auto isShown = [](const Handle<TipPanelBase>& panel) { return panel->GetObject().IsActiveSelf(); };
    return mInstance && std::ranges::any_of(mInstance->Panels(), isShown);
}

void ScreenTopTipMgr::OnStart() {
    mInstance = this;
    for (const auto& panel : Panels()) SetActive(panel, false);
}

void ScreenTopTipMgr::OnFrame() {
    if (m_TipQueue.empty() || IsShowing()) return;
    const ETipType kind = m_TipQueue.front()->mType;
    // Text, text, progress, text gives a batch of two; the other two wait for later batches.
    const auto end = std::ranges::find_if(m_TipQueue, [kind](const auto& tip) { return tip->mType != kind; });
    TipList batch(m_TipQueue.begin(), end);
    m_TipQueue.erase(m_TipQueue.begin(), end);

    const Handle<TipPanelBase> panel = Panels()[static_cast<std::size_t>(kind)];
    // IsShowing goes by this flag, so from here on OnFrame holds back the rest of the queue.
    SetActive(panel, true);
    panel->SetTip(std::move(batch));
}

}  // namespace wm
