#pragma once

#include "engine/canvas/label.h"

namespace wm {

/// Sizes its rectangle to a label: its object's own, or one that stretches inside it, whose insets are the margins.
class FitToText : public Component {
public:
    FitToText() : Component(kOrder) {}

    /// Now, for code that needs the result at once.
    void Fit();

    Handle<Label> m_Label;  ///< The first on or below its object unless given.
    bool m_FitWidth = true;
    bool m_FitHeight = true;
    Vec2 m_MinSize;
    Vec2 m_MaxSize{100000};  ///< Beyond the width the text wraps; beyond the height it shrinks.

protected:
    void OnStart() override { Fit(); }
    void OnLateFrame() override { Fit(); }

private:
    static constexpr int kOrder = 10000;  ///< After whatever may change the text.
};

}  // namespace wm
