#pragma once

#include <string_view>

#include "engine/canvas/label.h"
#include "engine/stage/sprite_renderer.h"

namespace wm {

/// A picture in the shop that things are dropped on. It is dull until something that it takes is dragged, lights up
/// under the pointer, and explains itself when tapped. Give it a lower `order` than the drags, which read its flags.
class DropIcon : public Component {
public:
    Handle<Label> m_Text;
    Color m_HighlightColor;
    Color m_DisableColor;

protected:
    void OnStart() override;

    /// During a drag that it takes. Says whether the pointer is over it.
    bool Invite(Color highlight);
    void Rest(std::string_view hint);

private:
    bool IsUnderPointer() const;

    Handle<SpriteRenderer> m_IconSpriteRenderer;
};

/// Freezes or thaws an offer.
class UIShopFreezeIcon : public DropIcon {
protected:
    void OnFrame() override;
};

/// Sells a card of the team.
class UIShopSellIcon : public DropIcon {
protected:
    void OnFrame() override;
};

}  // namespace wm
