/*
 * Edits one line of text and shows it through a label. Pointer events and the frame's keystrokes
 * move the caret and the anchor, or replace what lies between them. The late frame then rebuilds
 * the label, the caret and the selection from that state, so editing code never touches the
 * visuals. One static handle names the field that has the keyboard, so focusing a field ends the
 * edit in another. Caret positions count characters, not bytes.
 */
#include "engine/canvas/input_field.h"

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/core/reflection.h"
#include "engine/input/input.h"

namespace wm {
namespace {

constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1;
constexpr float kSelectionAlpha = 0.25f;

/// The field that has the keyboard.
Handle<InputField> sFocused;

bool IsControlCharacter(char32_t character) {
    // Line breaks are among these, which keeps pasted text on one line.
    return character < 0x20 || (character >= 0x7f && character < 0xa0) || character == 0x2028 || character == 0x2029;
}

}  // namespace

WM_COMPONENT(InputField, Control, m_Text, m_CharacterLimit, m_Label, m_Placeholder, m_OnValueChanged, m_OnEndEdit,
             Focus);

void InputField::SetText(const std::string& text) {
    // Works on a copy, so SetCharacterLimit can pass `m_Text` itself.
    const std::string cut(m_CharacterLimit > 0 ? Utf8::Prefix(text, m_CharacterLimit) : std::string_view(text));
    if (std::exchange(m_Text, cut) != cut) m_OnValueChanged.Invoke(cut);
}

void InputField::SetCharacterLimit(int limit) {
    m_CharacterLimit = limit;
    SetText(m_Text);
}

bool InputField::IsFocused() const {
    return sFocused == this;
}

void InputField::Focus() {
    if (!IsUsable() || IsFocused()) return;
    // The other field must end its edit while the handle still names it, or its Unfocus would do
    // nothing.
    if (sFocused) sFocused->Unfocus();
    sFocused = this;
    MoveCaret(Utf8::Length(m_Text), false);
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    // Cleared before the event, so a listener that disables the field does not raise it a second
    // time.
    sFocused = nullptr;
    Input::SetTextEntry(std::nullopt);
    m_OnEndEdit.Invoke(std::string(m_Text));
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Focus();
    if (IsFocused()) MoveCaret(IndexAt(event.position), false);
}

void InputField::OnDrag(const PointerEvent& event) {
    if (IsFocused()) MoveCaret(IndexAt(event.position), true);
}

void InputField::OnFrame() {
    if (!IsFocused()) return;
    // The press target is the nearest handler, so a press on the field's own label still counts as
    // one on the field.
    if (!m_Interactable || (Input::PointerDown() && PressTargetAt(Input::PointerPosition()) != &GetObject())) Unfocus();
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // Asked for each stroke: after an Enter the rest of the frame's strokes must not be typed.
        if (IsFocused()) Type(stroke);
    }
}

void InputField::OnLateFrame() {
    Control::OnLateFrame();
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void InputField::Type(const Keystroke& stroke) {
    // `m_Text` can be assigned directly, which may leave both positions beyond its end.
    KeepCaretInText();
    // With 2 to 5 selected and no shift, Left goes to 2 and Right to 5 instead of moving one step.
    const bool collapses = mCaret != mAnchor && !stroke.shift;
    switch (stroke.key) {
        case EKey::Left: return MoveCaret(collapses ? std::min(mCaret, mAnchor) : mCaret - 1, stroke.shift);
        case EKey::Right: return MoveCaret(collapses ? std::max(mCaret, mAnchor) : mCaret + 1, stroke.shift);
        case EKey::Home: return MoveCaret(0, stroke.shift);
        case EKey::End: return MoveCaret(Utf8::Length(m_Text), stroke.shift);
        case EKey::SelectAll: mAnchor = 0; return MoveCaret(Utf8::Length(m_Text), true);
        case EKey::Enter:
        case EKey::Back: return Unfocus();
        case EKey::Backspace:
        case EKey::Delete:
            // Without a selection the neighbouring character is selected first. At the end of the
            // text the clamp leaves nothing to remove.
            if (mCaret == mAnchor) MoveCaret(mCaret + (stroke.key == EKey::Delete ? 1 : -1), true);
            return ReplaceSelection("");
        default:
            if (!stroke.text.empty()) ReplaceSelection(stroke.text);
    }
}

void InputField::ReplaceSelection(const std::string& text) {
    std::u32string typed = Utf8::Decode(text);
    std::erase_if(typed, IsControlCharacter);
    std::u32string characters = Utf8::Decode(m_Text);
    const int from = std::min(mCaret, mAnchor);
    characters.erase(from, std::abs(mCaret - mAnchor));
    // Room is counted without the selection, so a full field can be typed over: with a limit of
    // 10, 10 characters and 3 selected, 3 fit.
    if (m_CharacterLimit > 0) typed.resize(std::clamp(m_CharacterLimit - Count(characters), 0, Count(typed)));

    SetText(Utf8::Encode(characters.insert(from, typed)));
    // Comes after SetText, because the caret is clamped to the length of the new text.
    MoveCaret(from + Count(typed), false);
}

void InputField::MoveCaret(int index, bool extendSelection) {
    mCaret = index;
    if (!extendSelection) mAnchor = index;
    KeepCaretInText();
    mCaretMovedAt = Time::UnscaledNow();
}

void InputField::KeepCaretInText() {
    const int length = Utf8::Length(m_Text);
    mCaret = std::clamp(mCaret, 0, length);
    mAnchor = std::clamp(mAnchor, 0, length);
}

int InputField::IndexAt(Vec2 screenPoint) const {
    return m_Label->Block().CaretAt(ScreenToLocal(m_Label->GetObject(), screenPoint));
}

void InputField::Show() {
    KeepCaretInText();
    const std::string composition = IsFocused() ? Input::Composition() : "";
    Label& label = *m_Label;
    label.m_Literal = true;
    label.m_Wrap = label.m_Shrink = false;
    // Prefix turns the caret into a byte offset: after one two-byte character, caret 1 is byte 2.
    // The composition goes into the label only, not into `m_Text`.
    label.m_Text = std::string(m_Text).insert(Utf8::Prefix(m_Text, mCaret).size(), composition);
    SetActive(m_Placeholder, label.m_Text.empty());

    // What is being composed is marked like a selection.
    const Rect caret = label.Block().Caret(IsFocused() ? mCaret + Utf8::Length(composition) : 0);
    const float anchorX = label.Block().Caret(composition.empty() ? mAnchor : mCaret).min.x;
    const Rect selection{{std::min(anchorX, caret.min.x), caret.min.y}, {std::max(anchorX, caret.min.x), caret.max.y}};
    const bool lit = std::fmod(Time::UnscaledNow() - mCaretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    // Without focus the caret passed here is the one at 0, so the text returns to its beginning.
    SlideTo(caret.min.x);
    ShowMark("Selection", selection, IsFocused() ? kSelectionAlpha : 0);
    ShowMark("Caret", Rect::Around(caret.Center(), {kCaretWidth, caret.Height()}), IsFocused() && lit ? 1 : 0);
    if (IsFocused()) Input::SetTextEntry(ViewOf(GetObject()).Bounds(GetObject().EnsureLayout().WorldRect()));
}

void InputField::SlideTo(float caretX) {
    LayoutRect& layout = m_Label->GetObject().EnsureLayout();
    const Rect box = layout.LocalRect();
    const Rect text = m_Label->Block().Bounds();
    float slide = 0;
    if (text.Width() > box.Width()) {
        // Slides just far enough to show the caret, then stays within the text. With a box from 0
        // to 100 and text from 0 to 250, a caret at 180 gives 80, going back to 120 keeps 80, and
        // 50 gives 50.
        slide = std::min(std::max(mSlide, caretX - box.max.x), caretX - box.min.x);
        slide = std::min(std::max(slide, text.min.x - box.min.x), text.max.x - box.max.x);
    }
    // Adds only the change in slide, so a position given to the label by other code is kept.
    layout.SetAnchoredPosition(layout.AnchoredPosition() + Vec2(std::exchange(mSlide, slide) - slide, 0));
}

void InputField::ShowMark(const std::string& name, const Rect& rect, float alpha) {
    Object& text = m_Label->GetObject();
    Object* mark = text.FindChild(name);
    if (!mark) mark = &Object::Create(name, &text);
    mark->GetOrAdd<Image>().m_Color = m_Label->m_Color.WithAlpha(alpha);
    mark->EnsureLayout().SetSize(rect.Size());
    mark->SetLocalPosition(rect.Center());
}

void InputField::Shape(DrawScope& scope) {
    Control::Shape(scope);
    if (!m_Label || !m_Label->GetObject().Layout()) return;
    const Object& text = m_Label->GetObject();
    const Rect box = text.Layout()->LocalRect();
    if (m_Label->PreferredWidth() <= box.Width()) return;
    // The label's rectangle has itself moved left by the slide, so adding it puts the clip back
    // where the label rests. The extra width shows a caret centred on the edge whole.
    scope.ClipChildren(text, Rect::Around(box.Center() + Vec2(mSlide, 0), box.Size() * Vec2(1, 2) + kCaretWidth));
}

}  // namespace wm
