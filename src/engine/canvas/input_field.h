#pragma once

#include <string>

#include "engine/canvas/control.h"
#include "engine/canvas/label.h"
#include "engine/core/signal.h"

namespace wm {

struct Keystroke;

/// One line of text to type into, with a caret, a selection and the input method's composition. A text that is
/// longer than the label slides under its edges.
class InputField : public Control, public IDragHandler {
public:
    InputField() { m_PressScale = 1; }

    /// Cuts the text to the limit, and raises the event if that is a change. Assigning `m_Text` changes it silently.
    void SetText(const std::string& text);
    /// Cuts the text too.
    void SetCharacterLimit(int limit);

    /// Takes the keyboard, with the caret at the end.
    void Focus();
    void Unfocus();
    bool IsFocused() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Shape(DrawScope& scope) override;

    std::string m_Text;
    int m_CharacterLimit = 0;      ///< 0 for none.
    Handle<Label> m_Label;         ///< Shows the text; a child with a rectangle.
    Handle<Object> m_Placeholder;  ///< Active while there is no text.
    Signal<const std::string&> m_OnValueChanged;
    Signal<const std::string&> m_OnEndEdit;

protected:
    void OnStart() override { Show(); }
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void Type(const Keystroke& stroke);
    void ReplaceSelection(const std::string& text);
    void MoveCaret(int index, bool extendSelection);
    void KeepCaretInText();
    int IndexAt(Vec2 screenPoint) const;
    void Show();
    void SlideTo(float caretX);
    void ShowMark(const std::string& name, const Rect& rect, float alpha);

    int mCaret = 0;
    int mAnchor = 0;  ///< The other end of the selection.
    double mCaretMovedAt = 0;
    float mSlide = 0;  ///< How far the label has been moved to the left.
};

}  // namespace wm
