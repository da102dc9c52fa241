#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace wm {

class Button;
class InputField;
class Label;
class Slider;

/// Asks for a whole number within a range, typed or chosen on a slider. It starts active, so that it registers, and
/// switches its own object off until it is asked for.
class NumberInputDlg : public Component {
public:
    using NumberAction = std::function<void(int)>;

    static void ShowInputField(const std::string& caption, int minValue, int maxValue, NumberAction okAction,
                               Action cancelAction = nullptr);
    static void ShowSlider(const std::string& caption, int minValue, int maxValue, NumberAction okAction,
                           Action cancelAction = nullptr);
    /// The same as Cancel.
    static void Hide();

    int Value() const;
    /// A value outside the range is ignored.
    void SetValue(long long value);

    void OnOkBtn();
    void OnCancelBtn();
    void OnAddBtn() { SetValue(Value() + 1LL); }
    void OnMinusBtn() { SetValue(Value() - 1LL); }
    void OnInputFieldValueChanged(const std::string& value);
    void OnSliderValueChanged(float value);

    Handle<Label> m_Caption;
    Handle<InputField> m_InputField;
    Handle<Slider> m_Slider;
    Handle<Label> m_SliderCurValue;
    Handle<Button> m_OkBtn;  ///< The only one of the four that is required.
    Handle<Button> m_CancelBtn;
    Handle<Button> m_AddBtn;
    Handle<Button> m_MinusBtn;

protected:
    void OnCreate() override { mInstance = this; }
    void OnStart() override;

private:
    void Open(bool withSlider, const std::string& caption, int minValue, int maxValue, NumberAction okAction,
              Action cancelAction);
    double Span() const { return static_cast<double>(mMaxValue) - mMinValue; }

    static inline Handle<NumberInputDlg> mInstance;

    NumberAction mOkAction;
    Action mCancelAction;
    int mMinValue = 0;
    int mMaxValue = 1;
    bool mAskedFor = false;
};

}  // namespace wm
