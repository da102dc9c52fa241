#pragma once

#include "engine/core/component.h"

namespace wm {

/// A bar in the world: shows a value from 0 to 1 as the filled share of its object's sprite.
class SpriteProgress : public Component {
public:
    float Value() const { return mValue; }
    void SetValue(float value);

protected:
    void OnStart() override { SetValue(mValue); }

private:
    friend struct Reflection<SpriteProgress>;

    float mValue = 0;
};

}  // namespace wm
