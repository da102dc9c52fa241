/*
 * Sets each configured object's visibility from the state of its guide shortly after the start,
 * and then reacts to guide events. Only InitState can hide an object; the event handlers do
 * nothing but switch objects on, so their order and repetition do not matter.
 */
#include "engine/core/reflection.h"
#include "foundation/events/event_mgr.h"
#include "ui/guide/ui_guide_mgr.h"

namespace wm {

/// Keeps objects hidden until the guide that introduces them has begun, now or on an earlier visit.
class ObjectVisibilityAccordingToGuideMgr : public Component {
public:
    struct VisibilityConfig {
        // The type needs its namespace because the field has the same name.
        Handle<wm::Object> Object;
        std::string VisibleAccordingGuideName;
    };

    std::vector<VisibilityConfig> m_VisibilityConfigs;

protected:
    void OnStart() override {
        using Self = ObjectVisibilityAccordingToGuideMgr;
        EventMgr::AddEventHandler(UIGuideMgr::kGuideStarted, {this, &Self::OnShowGuideStart});
        EventMgr::AddEventHandler(UIGuideMgr::kGuideEnded, {this, &Self::OnShowGuideEnd});
        // The handlers are added before the delay, so a guide that starts meanwhile is noticed.
        // InitState does not undo that, as it also looks at the guide now showing.
        DelayCall(0.01f, [this] { InitState(); });
    }

private:
    void InitState() const {
        const UIGuideMgr::Guide* showing = UIGuideMgr::CurShowingGuide();
        for (const auto& [object, guide] : m_VisibilityConfigs) {
            if (!object) {
                Log::Error("ObjectVisibilityAccordingToGuideMgr InitState config.Object is null:" + guide);
            } else if (!UIGuideMgr::HasGuide(guide)) {
                // No event would ever reveal an object whose guide does not exist, so it is shown
                // at once.
                object->SetActive(true);
                Log::Error("ObjectVisibilityAccordingToGuideMgr InitState guide not exist:" + guide);
            } else {
                // The guide now showing is tested separately, since it may have begun without yet
                // being recorded as showed.
                object->SetActive(UIGuideMgr::IsGuideShowed(guide) || (showing && showing->m_GuideName == guide));
            }
        }
    }

    void OnShowGuideStart(const std::any& param) const {
        Log::Info("111 OnShowGuideStart:" + NameIn(param));
        for (Object* object : ObjectsOf(NameIn(param))) {
            object->SetActive(true);
            Log::Info("111 设定object为可见:" + object->Name());
        }
    }

    void OnShowGuideEnd(const std::any& param) const {
        for (Object* object : ObjectsOf(NameIn(param))) object->SetActive(true);
    }

    static std::string NameIn(const std::any& param) {
        // The pointer form of any_cast gives null for another type instead of throwing. The
        // payload must be exactly a std::string; a const char* would not match.
        const auto* name = std::any_cast<std::string>(&param);
        return name ? *name : "";
    }

    // Several entries may name the same guide, so all their objects are returned; entries without
    // an object are skipped, and callers can use the pointers unchecked.
    std::vector<Object*> ObjectsOf(const std::string& guideName) const {
        std::vector<Object*> objects;
        for (const auto& [object, guide] : m_VisibilityConfigs) {
            if (object && guide == guideName) objects.push_back(object);
        }
        return objects;
    }
};
WM_RECORD(ObjectVisibilityAccordingToGuideMgr::VisibilityConfig, Object, VisibleAccordingGuideName);
WM_COMPONENT(ObjectVisibilityAccordingToGuideMgr, Component, m_VisibilityConfigs);

}  // namespace wm
