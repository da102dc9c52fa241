#pragma once

#include <vector>

#include "engine/core/component.h"
#include "foundation/data/records.h"

namespace wm {

class Image;
class Label;
class UICardBookElement;

/// Shows what a pack holds before it is bought, as tiles of the card book.
class UICardPackPreviewDlg : public Component {
public:
    static constexpr int ElementCountPerRow = 6;

    /// Ignored without a pack, and while the dialog is open or closing.
    static void Show(const IAPData* iapData);
    static void Hide();

    void OnCloseBtnClick() { Hide(); }

    Handle<Object> m_UIRoot;
    Handle<Object> m_Panel;
    Handle<Image> m_BlackMask;
    Handle<Label> m_TitleText;
    Handle<Label> m_DescText;
    Handle<Object> m_ContentRootRectTrans;
    Handle<UICardBookElement> m_ElementPrefab;  ///< Anchored to the content's top, at the first row's height.

protected:
    void OnCreate() override { mInstance = this; }
    void OnStart() override;

private:
    void Open(const IAPData& pack);
    Routine Close();
    void LoadElements(const IAPData& pack);
    UICardBookElement& GetAnElement(int index);
    Vec2 Pitch() const;
    Vec2 CellPosition(int index) const;

    static inline Handle<UICardPackPreviewDlg> mInstance;

    Vec3 mPanelInitScale;
    std::vector<Handle<UICardBookElement>> mElementList;  ///< Each keeps its cell; spare ones are inactive.
};

}  // namespace wm
