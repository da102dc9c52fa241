/*
 * Plays a batch of notices on one banner. SetTip checks that the notices are of the panel's kind,
 * works out one stay for them all and starts PlayShowAnimation, which slides the banner down,
 * steps through the notices and slides it up again. The panels with more than text hook in through
 * ShowDetails, called for each notice, and OnCameDown, called once on arrival. The casts in those
 * hooks rely on the check in SetTip.
 */
#include "ui/banners/tip_panels.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "foundation/helpers/h.h"
#include "ui/motion/steps.h"
#include "ui/widgets/show_sprite.h"

namespace wm {

namespace {

constexpr float kSlideSpeed = 350;
constexpr float kShortestStay = 0.8f;
constexpr float kLongestReading = 9;
/// The stay is multiplied by this for each notice of a batch.
constexpr float kHurry = 0.8f;

void ShowIcon(Image& icon, const Asset<Sprite>& sprite) {
    ShowSprite(icon.GetObject(), sprite);
    icon.SetEnabled(sprite != nullptr);
}

}  // namespace

WM_COMPONENT(TipPanelBase, Component, m_Text, OnTipPanelClicked);
WM_COMPONENT(TextOnlyTipPanel, TipPanelBase);
WM_COMPONENT(TextIconTipPanel, TipPanelBase, m_Icon);
WM_COMPONENT(ProgressTipPanel, TipPanelBase, m_Icon, m_Progress);

void TipPanelBase::SetTip(TipList tipList) {
    if (tipList.empty()) return;
    for (const auto& tip : tipList) {
        if (tip->mType == Kind()) continue;
        Log::Error("A banner was given a notice of the wrong kind: " + EnumName(tip->mType));
        return RunIfSet(tip->mFinishAction);
    }
    // The first text sets the pace for the whole batch. With a reading time of 5 seconds and three
    // notices, each stays 5 * 0.8^3 = 2.56 seconds.
    const float stay = ReadingTime(tipList.front()->mText) * std::pow(kHurry, static_cast<float>(tipList.size()));
    StartRoutine(PlayShowAnimation(std::move(tipList), std::max(stay, kShortestStay)));
}

float TipPanelBase::ReadingTime(const std::string& text) const {
    return std::min(H::GetGrossTextReadTime(text), kLongestReading);
}

void TipPanelBase::Show(const TipBase& tip, bool isFirst) {
    m_Text->m_Text = tip.mText;
    ShowDetails(tip, isFirst);
}

Routine TipPanelBase::PlayShowAnimation(TipList batch, float eachStayTime) {
    LayoutRect& rect = GetObject().EnsureLayout();
    const auto place = [&rect](float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); };
    const float half = rect.Size().y / 2;
    // A tap left over from the last batch would otherwise cut this one short.
    mClicked = false;
    Show(*batch.front(), true);
    co_await AtSpeed(half + 5, -half, kSlideSpeed, place);
    OnCameDown(*batch.front());

    // A notice's action runs just before the next is shown; the last one's waits until the banner
    // is up again. mClicked stays set after a tap, so the remaining notices pass without a stay,
    // but their actions still run.
    for (std::size_t next = 1; next <= batch.size(); ++next) {
        for (const double end = Time::Now() + eachStayTime; !mClicked && !Time::HasPassed(end);) co_await NextFrame();
        if (next == batch.size()) break;
        Guarded([&] { RunIfSet(batch[next - 1]->mFinishAction); });
        Show(*batch[next], false);
    }

    co_await AtSpeed(-half, half, kSlideSpeed, place);
    Guarded([&] { RunIfSet(batch.back()->mFinishAction); });
    GetObject().SetActive(false);
}

void TextIconTipPanel::ShowDetails(const TipBase& tip, bool /*isFirst*/) {
    if (IconInitSize == Vec2(0)) IconInitSize = m_Icon->GetObject().EnsureLayout().Size();
    const auto& sprite = static_cast<const TextIconTip&>(tip).mIconSprite;
    ShowIcon(*m_Icon, sprite);
    if (!sprite || sprite->Bounds().IsEmpty()) return;
    // A place of 60 by 60 and a sprite of 120 by 80 give 0.5 and 0.75; the smaller one keeps the
    // whole sprite inside.
    const Vec2 fit = IconInitSize / sprite->size;
    m_Icon->GetObject().SetLocalScale(std::min(fit.x, fit.y));
}

void ProgressTipPanel::ShowDetails(const TipBase& tip, bool isFirst) {
    const auto& progress = static_cast<const ProgressTip&>(tip);
    ShowIcon(*m_Icon, progress.mIconSprite);
    // A fill still running for the first notice would overwrite this one's amount. Later notices
    // of a batch go straight to their end value.
    mFilling.Stop();
    m_Progress->m_FillAmount = isFirst ? progress.mFromPercent : progress.mToPercent;
}

void ProgressTipPanel::OnCameDown(const TipBase& firstTip) {
    const auto& progress = static_cast<const ProgressTip&>(firstTip);
    mFilling = StartRoutine(Fill(progress.mFromPercent, progress.mToPercent));
}

float ProgressTipPanel::ReadingTime(const std::string& text) const {
    return H::GetGrossTextReadTime(text);
}

Routine ProgressTipPanel::Fill(float from, float to) {
    const auto fill = [this](float amount) { m_Progress->m_FillAmount = amount; };
    co_await Seconds(0.2f);
    // Only a rise is animated; an equal or lower target is set at once after the pause.
    if (from < to) co_await AtSpeed(from, to, 0.8f, fill);
    fill(to);
}

}  // namespace wm
