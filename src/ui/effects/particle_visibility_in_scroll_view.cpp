/*
 * Collects the particle objects once at start, then compares their middles with the viewport at
 * once and on each scroll event. Particles added below it later are not tracked.
 */
#include "engine/canvas/scroll_view.h"
#include "engine/core/reflection.h"
#include "engine/stage/particle_system.h"

namespace wm {

/// Switches off the particle systems below it whose middle has been scrolled out of the viewport.
class ParticleVisibilityInScrollView : public Component {
public:
    void CheckChildrenParticleVisibility() const {
        const Rect view = m_ViewportRect->EnsureLayout().WorldRect();
        // The margin shrinks the viewport on each side: one that spans 0 to 10 with 0.02 accepts
        // middles between 0.2 and 9.8.
        const Vec2 low = view.min + view.Size() * m_EdgeThresholdPercent;
        const Vec2 high = view.max - view.Size() * m_EdgeThresholdPercent;
        for (const auto& object : mChildParticleRectTransforms) {
            if (!object) continue;
            const Vec2 middle = object->Layout()->WorldRect().Center();
            // This switches the whole object, not just its particles, so anything else on or below
            // it goes too. A middle exactly on the limit counts as outside.
            object->SetActive(low.x < middle.x && middle.x < high.x && low.y < middle.y && middle.y < high.y);
        }
    }

    Handle<ScrollView> m_ScrollRect;
    Handle<Object> m_ViewportRect;
    Vec2 m_EdgeThresholdPercent{0.02f};  ///< The margin, in fractions of the viewport.

protected:
    void OnStart() override {
        // Inactive systems must be included, or one that starts switched off would never be shown
        // when it scrolls into view.
        for (ParticleSystem* particle : GetObject().GetAllInChildren<ParticleSystem>(ESearch::IncludeInactive)) {
            // Only objects with a layout have the rectangle that the check reads without testing
            // for null.
            if (particle->GetObject().Layout()) mChildParticleRectTransforms.emplace_back(&particle->GetObject());
        }
        CheckChildrenParticleVisibility();
        m_ScrollRect->m_OnValueChanged.Add(*this, [this](Vec2) { CheckChildrenParticleVisibility(); });
    }

private:
    std::vector<Handle<Object>> mChildParticleRectTransforms;
};
WM_COMPONENT(ParticleVisibilityInScrollView, Component, m_ScrollRect, m_ViewportRect, m_EdgeThresholdPercent,
             CheckChildrenParticleVisibility);

}  // namespace wm
