#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/core/component.h"

namespace wm {

class Button;
class Canvas;
class Image;
class Label;

/// The tutorial. A guide dims the scene, types its lines into a dialog, and then lifts a copy of one object above the
/// dimness; a tap on the copy of a button is passed on to the real one. Guides are the scene's data, may lead into one
/// another, and are normally shown once for each scene.
class UIGuideMgr : public Component {
public:
    enum class EHighlightObjType { Normal, UIButton, SpriteButton };
    BOOST_DESCRIBE_NESTED_ENUM(EHighlightObjType, Normal, UIButton, SpriteButton)

    struct Guide {
        std::string m_GuideName;
        float m_Delay = 0;  ///< After the guide before it; half a second at least.
        Handle<Object> m_HighlightObject;
        std::string m_HighlightObjectByName;  ///< Takes precedence; "a|b" is the first that is active.
        EHighlightObjType m_HighlightObjType = EHighlightObjType::Normal;
        bool m_ForceShowHandForNormal = false;
        std::vector<std::string> m_DialogTextList;    ///< Reference names of texts.
        std::vector<Handle<Object>> m_ActiveObjects;  ///< Shown beside the highlight.
        std::string m_TriggerNextGuide;
        bool m_ShowOnlyOnce = true;
        Action mFinishAction;
    };

    /// Fired with the guide's name.
    static constexpr char kGuideStarted[] = "ShowGuideStart";
    static constexpr char kGuideEnded[] = "ShowGuideEnd";

    /// Asks for a guide and those that it leads into, in place of any that are waiting. `showFinishAction` runs when
    /// the last one has closed; `cancelAction` at once when the guide may not be shown.
    static void ShowGuide(const std::string& guideName, Action showFinishAction = nullptr,
                          Action cancelAction = nullptr);
    static bool CanShowGuide(const std::string& guideName);
    static bool HasGuide(const std::string& guideName);
    static bool IsGuideShowed(const std::string& guideName);
    static const Guide* CurShowingGuide();

    void OnShowGuideEvent(const std::string& param);

    bool m_DebugMode = false;  ///< Every guide may show, and none counts as shown.
    Handle<Canvas> m_GuideCanvas;
    Handle<Object> m_UIRoot;
    Handle<Image> m_BlackMask;
    Handle<Object> m_HandUI;
    Handle<Object> m_HandSprite;
    Handle<Button> m_InvisibleFullScreenButton;
    Handle<Object> m_TextDialog;
    Handle<Label> m_TextDialogText;
    std::vector<Guide> m_Guides;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Guide* GetGuide(const std::string& name);
    void QueueChain(const std::string& guideName, Action showFinishAction);
    void ShowQueuedGuide();
    void OnGuideClicked();
    static void SaveGuideShowedState(const std::string& guideName);
    void HidePointers();
    Routine FadeMask(float to);
    Routine CloseGuide();

    // guide_dialog.cpp
    Routine ShowDialog(std::vector<std::string> refNames);
    Routine Type(std::string text);

    // guide_highlight.cpp
    void AfterDialogShowed();
    Object* CreateObjectCopy(Object* oriObject, Object& toParentObj) const;
    bool ForwardSpriteButton(Object& source);
    bool ForwardUIButton(const Object& source);
    void HighlightNormal(const Object& source);
    void PointAtCopy(bool onCanvas);
    void ShowInvisibleFullScreenButton();

    static inline Handle<UIGuideMgr> mInstance;

    std::deque<Guide*> mQueuedGuides;
    Guide* mCurGuide = nullptr;
    Handle<Object> mHilightedObjectCopy;
    Vec3 mTextDialogInitPosition;
    float mCanCloseAfterTime = 2;
    std::function<bool()> mCopyTakesTap;  ///< Set while only a tap on the highlighted button goes on.
    Job mMaskFadeIn;
    Job mCatcherDelay;
    bool mClosing = false;
};

}  // namespace wm
