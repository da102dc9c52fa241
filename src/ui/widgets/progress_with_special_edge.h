#pragma once

#include "engine/core/component.h"

namespace wm {

class ClipRect;

/// A bar that a clip uncovers, with an ornament on its leading edge. It is full at a value of 1.
class ProgressWithSpecialEdge : public Component {
public:
    float value() const { return mValue; }
    void SetValue(float value);

    float mValue = 0;
    Handle<ClipRect> m_Mask;
    float m_MaskPaddingRightValueAt0 = 0;
    float m_MaskPaddingRightValueAt100 = 0;
    Handle<Object> m_SpecialEdgeTrans;
    float m_SpecialEdgeXAt0 = 0;
    float m_SpecialEdgeXAt100 = 0;
};

}  // namespace wm
