#pragma once

#include "engine/core/component.h"
#include "ui/banners/tips.h"

namespace wm {

class Image;
class Label;

/// A banner, anchored to the top edge. It comes down once, shows a batch of notices one after another, goes up and
/// switches itself off. A tap ends the whole batch.
class TipPanelBase : public Component {
public:
    void SetTip(TipList tipList);
    void OnTipPanelClicked() { mClicked = true; }

    Handle<Label> m_Text;

protected:
    virtual ETipType Kind() const = 0;
    /// What there is to show besides the text. The notice is of the panel's kind.
    virtual void ShowDetails(const TipBase& /*tip*/, bool /*isFirst*/) {}
    virtual void OnCameDown(const TipBase& /*firstTip*/) {}
    virtual float ReadingTime(const std::string& text) const;

private:
    Routine PlayShowAnimation(TipList batch, float eachStayTime);
    void Show(const TipBase& tip, bool isFirst);

    bool mClicked = false;
};

class TextOnlyTipPanel : public TipPanelBase {
protected:
    ETipType Kind() const override { return ETipType::TextOnly; }
};

class TextIconTipPanel : public TipPanelBase {
public:
    Handle<Image> m_Icon;  ///< Every icon is fitted to the size that it has in the scene.

protected:
    ETipType Kind() const override { return ETipType::TextIcon; }
    void ShowDetails(const TipBase& tip, bool isFirst) override;

private:
    Vec2 IconInitSize;
};

class ProgressTipPanel : public TipPanelBase {
public:
    Handle<Image> m_Icon;
    Handle<Image> m_Progress;

protected:
    ETipType Kind() const override { return ETipType::Progress; }
    void ShowDetails(const TipBase& tip, bool isFirst) override;
    void OnCameDown(const TipBase& firstTip) override;
    float ReadingTime(const std::string& text) const override;

private:
    Routine Fill(float from, float to);

    Job mFilling;
};

}  // namespace wm
