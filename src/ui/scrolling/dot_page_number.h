#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace wm {

class Image;

/// A centred row of dots, one for each page, with that of the current page lit.
class DotPageNumber : public Component {
public:
    /// Makes the dots anew, all unlit.
    void SetMaxNumber(int maxNumber);
    /// From 1. A page without a dot is ignored.
    int CurNumber() const { return mCurNumber; }
    void SetCurNumber(int number);

    Asset<Sprite> m_GreenDotSprite;
    Asset<Sprite> m_GreyDotSprite;
    float m_DotSpace = 10;

private:
    int mCurNumber = 1;
    std::vector<Handle<Image>> m_DotImages;
};

}  // namespace wm
