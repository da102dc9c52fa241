/*
 * Shows one shared dialog that asks for a whole number, typed or set on a slider, and hands it to
 * the caller's action. Open stores the range and the actions and switches on one of the two
 * controls; after that, Value and SetValue choose their control by which one is switched on. The
 * number is held in that control alone, so the plus and minus buttons read it, change it by one
 * and write it back.
 */
#include "ui/dialogs/number_input_dlg.h"

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/canvas/button.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "engine/core/reflection.h"

namespace wm {

namespace {

bool IsShown(const Component* control) {
    return control && control->GetObject().IsActiveSelf();
}

}  // namespace

WM_COMPONENT(NumberInputDlg, Component, m_Caption, m_InputField, m_Slider, m_SliderCurValue, m_OkBtn, m_CancelBtn,
             m_AddBtn, m_MinusBtn);

void NumberInputDlg::OnStart() {
    m_OkBtn->m_OnClick.Add(*this, [this] { OnOkBtn(); });
    if (m_CancelBtn) m_CancelBtn->m_OnClick.Add(*this, [this] { OnCancelBtn(); });
    if (m_AddBtn) m_AddBtn->m_OnClick.Add(*this, [this] { OnAddBtn(); });
    if (m_MinusBtn) m_MinusBtn->m_OnClick.Add(*this, [this] { OnMinusBtn(); });
    if (m_Slider) m_Slider->m_OnValueChanged.Add(*this, [this](float value) { OnSliderValueChanged(value); });
    if (m_InputField) {
        m_InputField->m_OnValueChanged.Add(*this, [this](const std::string& text) { OnInputFieldValueChanged(text); });
    }
    // Open may have run before this first start; the flag then keeps the dialog on instead of
    // hiding it again.
    GetObject().SetActive(mAskedFor);
}

void NumberInputDlg::Open(bool withSlider, const std::string& caption, int minValue, int maxValue,
                          NumberAction okAction, Action cancelAction) {
    mAskedFor = true;
    mOkAction = std::move(okAction);
    mCancelAction = std::move(cancelAction);
    mMinValue = minValue;
    mMaxValue = maxValue;
    m_Caption->m_Text = caption;
    SetActive(m_InputField, !withSlider);
    SetActive(m_Slider, withSlider);
    SetActive(m_SliderCurValue, withSlider);
    GetObject().SetActive(true);
}

void NumberInputDlg::ShowInputField(const std::string& caption, int minValue, int maxValue, NumberAction okAction,
                                    Action cancelAction) {
    if (!mInstance || !mInstance->m_InputField) return;
    mInstance->Open(false, caption, minValue, maxValue, std::move(okAction), std::move(cancelAction));
    mInstance->m_InputField->m_Text = "1";
    // The handler is called directly to bring the 1 into range: with 5 to 20 it becomes 5, and
    // with -3 to 0 it becomes 0.
    mInstance->OnInputFieldValueChanged("1");
}

void NumberInputDlg::ShowSlider(const std::string& caption, int minValue, int maxValue, NumberAction okAction,
                                Action cancelAction) {
    if (!mInstance || !mInstance->m_Slider) return;
    mInstance->Open(true, caption, minValue, maxValue, std::move(okAction), std::move(cancelAction));
    mInstance->SetValue(1);
    mInstance->OnSliderValueChanged(mInstance->m_Slider->m_Value);
}

void NumberInputDlg::Hide() {
    if (mInstance) mInstance->OnCancelBtn();
}

int NumberInputDlg::Value() const {
    if (IsShown(m_InputField)) {
        if (const auto typed = ParseNumber<int>(Trim(m_InputField->m_Text))) return *typed;
        Log::Error(Format("NumberInputDlg.Value: '{0}' is not a whole number", m_InputField->m_Text));
    } else if (IsShown(m_Slider)) {
        // The slider holds a fraction of the range. Rounding is needed because a float can fall
        // just short: 8 in a range of 1 to 11 lies at 0.7f, slightly under 0.7, and cutting off
        // the decimals would give 7.
        return static_cast<int>(std::nearbyint(m_Slider->m_Value * Span() + mMinValue));
    }
    return mMinValue;
}

// Takes a long long so that a step past the largest int is still compared correctly and ignored
// instead of overflowing.
void NumberInputDlg::SetValue(long long value) {
    if (value < mMinValue || value > mMaxValue) return;
    if (IsShown(m_InputField)) {
        m_InputField->SetText(ToText(value));
    } else if (IsShown(m_Slider)) {
        m_Slider->SetValue(Progress(static_cast<float>(value - mMinValue), static_cast<float>(Span())));
    }
}

void NumberInputDlg::OnInputFieldValueChanged(const std::string& value) {
    const auto typed = ParseNumber<int>(Trim(value));
    // With 1 to 99, text that is not a number becomes 1, as does 0, and 150 becomes 99.
    if (!typed || *typed < mMinValue) return SetValue(mMinValue);
    if (*typed > mMaxValue) SetValue(mMaxValue);
}

void NumberInputDlg::OnSliderValueChanged(float /*value*/) {
    if (m_SliderCurValue) m_SliderCurValue->m_Text = ToText(Value());
}

void NumberInputDlg::OnOkBtn() {
    // Runs from a copy, since the action may open this dialog again and so replace mOkAction while
    // it is running.
    if (const NumberAction action = mOkAction) action(Value());
    GetObject().SetActive(false);
}

void NumberInputDlg::OnCancelBtn() {
    RunIfSet(mCancelAction);
    GetObject().SetActive(false);
}

}  // namespace wm
