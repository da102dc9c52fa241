#pragma once

#include <vector>

#include "engine/core/component.h"
#include "scenes/menu/tiles/collectible.h"

namespace wm {

class Image;
class Label;
class UICardBookElement;

/// The opening of a bought pack: its contents pop up a few at a time and fly into the book. It only shows them;
/// IapMgr unlocks them.
class UICardPackBuyResultPage : public Component {
public:
    /// Ignored without a pack, and while one is being opened.
    static void Show(const IAPData* iapData);

    Handle<Object> m_UIRoot;
    Handle<Image> m_BlackMask;
    Handle<Label> m_Title;
    std::vector<Handle<UICardBookElement>> m_CardBookElements;  ///< The places of one batch.
    Handle<Object> m_CardFlyToObject;

protected:
    void OnEnable() override { m_UIRoot->SetActive(false); }
    void OnStart() override;

private:
    Routine Open(const IAPData* pack);
    Routine Reveal(int slot, Collectible row);

    static inline Handle<UICardPackBuyResultPage> mInstance;

    std::vector<Vec3> mCardBookElementsInitPos;
};

}  // namespace wm
