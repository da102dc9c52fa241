#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/pointer_events.h"

namespace wm {

/// How a control shows its state. `Tint` darkens all of it while it is pressed and greys it while it is not
/// interactable; `SpriteSwap` changes the sprite of its image.
BOOST_DEFINE_ENUM_CLASS(ETransition, Tint, SpriteSwap, None)

/// The base of the widgets that answer the pointer. Its tint and squash are only drawn: the colours and the scale
/// of the objects stay free for tweens. A control that covers most of the screen is a backdrop and shows neither.
class Control : public Component, public IPointerHandler, public IScopeShaper {
public:
    /// Active, enabled and interactable.
    bool IsUsable() const { return m_Interactable && IsActiveAndEnabled(); }

    void OnPointerDown(const PointerEvent&) override { mPressed = true; }
    void OnPointerUp(const PointerEvent&) override { mPressed = false; }
    void OnPointerHover(bool over) override { mHovered = over; }
    void Shape(DrawScope& scope) override;

    bool m_Interactable = true;
    ETransition m_Transition = ETransition::Tint;
    float m_PressScale = 0.93f;  ///< 1 keeps it still.
    Color m_PressedColor{0.86f, 0.86f, 0.86f, 1};
    Handle<Image> m_Image;  ///< The one whose sprite is swapped; its object's own unless given.
    Asset<Sprite> m_HighlightedSprite;
    Asset<Sprite> m_PressedSprite;
    Asset<Sprite> m_DisabledSprite;

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    bool LooksPressed() const { return mPressed && mHovered && m_Interactable; }
    void SwapSprite();

    bool mPressed = false;
    bool mHovered = false;
    float mSquash = 0;  ///< 1 when pressed down, 0 at rest, below 0 when raised.
    float mSquashSpeed = 0;
};

}  // namespace wm
