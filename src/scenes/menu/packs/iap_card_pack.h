#pragma once

#include <any>
#include <string>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"
#include "foundation/data/records.h"

namespace wm {

class Image;
class Label;

/// One pack on the shop's shelf. A tap previews it; its button buys it for diamonds without asking again.
class IapCardPack : public Component {
public:
    void OnClickBuyBtn();
    void OnCardPackClicked();
    void LoadUIInfo();

    const IAPData* IapData = nullptr;  ///< None when no product has the name.

    std::string m_IapRefName;
    Handle<Label> m_NameText;  ///< Optional.
    Handle<Label> m_PriceText;
    Handle<Image> m_FrameImage;
    Asset<Sprite> m_FrameSprite_Normal;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBuySuccess(const std::any& product);
};

}  // namespace wm
