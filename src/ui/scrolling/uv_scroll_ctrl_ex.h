#pragma once

#include "engine/core/component.h"

namespace wm {

/// Slides the picture of its object's sprite along without end.
class UVScrollCtrlEx : public Component {
public:
    void Stop(bool resetPos = true);
    void UpdateUV() const;

    float SpeedX = 0;  ///< Widths of the picture a second.
    float SpeedY = 0;
    bool Stopped = false;

protected:
    void OnFrame() override;

private:
    Vec2 mScrollVector;
};

}  // namespace wm
