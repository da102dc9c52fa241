/*
 * Keeps one image for each page and shows the current page by swapping sprites, so changing page
 * creates nothing. New dots are all grey and the stored page number is not applied to them: call
 * SetCurNumber after SetMaxNumber.
 */
#include "ui/scrolling/dot_page_number.h"

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/canvas/image.h"
#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(DotPageNumber, Component, m_GreenDotSprite, m_GreyDotSprite, m_DotSpace, SetMaxNumber, SetCurNumber);

void DotPageNumber::SetMaxNumber(int maxNumber) {
    for (const auto& dot : std::exchange(m_DotImages, {})) {
        if (dot) dot->GetObject().Destroy();
    }
    const float pitch = (m_GreyDotSprite ? m_GreyDotSprite->size.x : 0) + m_DotSpace;
    for (int i = 0; i < maxNumber; ++i) {
        Object& dot = Object::Create(Concat("Dot_", i), &GetObject());
        // Centred on the object: three dots with a pitch of 30 stand at -30, 0 and 30.
        dot.EnsureLayout().SetAnchoredPosition({pitch * (i - (maxNumber - 1) * 0.5f), 0});
        auto& image = dot.Add<Image>();
        image.m_Sprite = m_GreyDotSprite;
        image.SetNativeSize();
        m_DotImages.emplace_back(&image);
    }
}

void DotPageNumber::SetCurNumber(int number) {
    // A number out of range leaves both the dots and the stored page unchanged.
    if (number <= 0 || number > Count(m_DotImages)) return;
    mCurNumber = number;
    for (int i = 0; i < Count(m_DotImages); ++i) {
        m_DotImages[i]->m_Sprite = i + 1 == number ? m_GreenDotSprite : m_GreyDotSprite;
    }
}

}  // namespace wm
