/*
 * Builds the list's entries at each opening and destroys them at closing. Opening clones the item
 * once per option, lifts the list onto a canvas of its own and puts an invisible button right
 * beneath it. A choice and a tap on that button both end in Close. The button's handle doubles as
 * the open flag.
 */
#include "engine/canvas/dropdown.h"

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/core/reflection.h"

namespace wm {
namespace {

constexpr int kListOrder = 5000;
constexpr float kBlockerSize = 20000;

void LiftToTop(Object& object, int order) {
    Canvas& canvas = object.GetOrAdd<Canvas>();
    canvas.m_SortingLayer = ESortingLayer::Top;
    canvas.m_SortingOrder = order;
}

}  // namespace

WM_COMPONENT(Dropdown, Control, m_Options, m_Value, m_Caption, m_List, m_Item, m_OnValueChanged, SetValue);

void Dropdown::SetValue(int index) {
    // An index out of range stops before the exchange and leaves the value alone.
    if (InRange(m_Options, index) && std::exchange(m_Value, index) != index) m_OnValueChanged.Invoke(index);
}

void Dropdown::Open() {
    if (IsOpen()) return;
    for (int index = 0; index < Count(m_Options); ++index) AddOption(index);
    LiftToTop(*m_List, kListOrder);
    m_List->SetActive(true);

    mBlocker = &Object::Create("Blocker", &GetObject());
    mBlocker->EnsureLayout().SetSize(Vec2(kBlockerSize));
    LiftToTop(*mBlocker, kListOrder - 1);
    // Transparent but still tappable, because an image is picked by `m_Pickable` and not by its
    // colour.
    mBlocker->Add<Image>().m_Color.a = 0;
    mBlocker->Add<Button>().m_OnClick.Add(*this, [this] { Close(); });
}

void Dropdown::AddOption(int index) {
    Toggle& item = Clone(*m_Item, m_Item->GetObject().Parent());
    Object& option = item.GetObject();
    option.SetName(Format("Option_{0}", index));
    if (auto* label = option.GetInChildren<Label>()) label->m_Text = At(m_Options, index);
    item.m_IsOn = index == m_Value;
    item.m_OnValueChanged.Add(*this, [this, index](bool) {
        // The list is closed before listeners hear of the new value. Choosing the current option
        // only closes it, as SetValue then sees no change.
        Close();
        SetValue(index);
    });
    option.SetActive(true);
    mOptions.emplace_back(&option);
}

void Dropdown::Close() {
    if (!IsOpen()) return;
    SetActive(m_List, false);
    // Both members are emptied before anything is destroyed, so IsOpen is already false and a
    // repeated Close does nothing.
    mOptions.push_back(std::exchange(mBlocker, nullptr));
    for (Object* object : std::exchange(mOptions, {})) {
        SetActive(object, false);
        Destroy(object);
    }
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) Open();
}

void Dropdown::OnLateFrame() {
    Control::OnLateFrame();
    ShowCaption();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::ShowCaption() {
    if (m_Caption) m_Caption->m_Text = InRange(m_Options, m_Value) ? At(m_Options, m_Value) : "";
}

}  // namespace wm
