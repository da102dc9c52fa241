#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"
#include "foundation/text/string_mgr.h"

/// Small components that fit what a scene shows to the player's language. Each acts on its own object, and does
/// nothing where that lacks a label or a picture. Settings that end in CN serve simplified Chinese, those in CNTR
/// traditional Chinese, and those in EN every other language.
namespace wm {

/// Applies the language at its first frame, and again at every change that comes while it is enabled.
class AutoLanguageBase : public Component {
public:
    virtual void AutoSet() = 0;

    bool m_CatchUp = false;  ///< When enabled again, it also applies a change that it has missed.

protected:
    void OnStart() override { AutoSet(); }
    void OnEnable() override;
    void OnDisable() override;

    void SetText(const std::string& text) const;

private:
    std::optional<StringMgr::ELanguage> mLanguageWhenDisabled;
};

/// Has all text drawn with the language's own letter shapes and line breaking. One, on a kept object, is enough.
class AutoLanguageFonts : public AutoLanguageBase {
public:
    void AutoSet() override;
};

/// Shows a text of the strings table.
class AutoLanguageString : public AutoLanguageBase {
public:
    void AutoSet() override;

    std::string m_StringRefName;

protected:
    void OnStart() override;
};

/// Shows one of three texts that are written in the scene.
class AutoLanguageText : public AutoLanguageBase {
public:
    void AutoSet() override;

    std::string textCN, textEN, textCNTR;
};

/// Sets one font size for Chinese and another for the rest.
class AutoLanguageFontSize : public AutoLanguageBase {
public:
    void AutoSet() override { AutoSize(); }
    void AutoSize() const;

    int m_FontSize_CN = 0;
    int m_FontSize_EN = 0;
};

/// A button in the world whose two looks AutoLanguageTexture chooses.
class ISpriteButton {
public:
    virtual void SetSprites(Asset<Sprite> normal, Asset<Sprite> down) = 0;

protected:
    ~ISpriteButton() = default;
};

/// Shows the language's picture, in the world or on a canvas, and gives a button on the object its other looks.
class AutoLanguageTexture : public AutoLanguageBase {
public:
    void AutoSet() override;

    Asset<Sprite> spriteCN, spriteEN, spriteCNTR;
    Asset<Sprite> spritePressedCN, spritePressedEN, spritePressedCNTR;
    Asset<Sprite> spriteHilightedCN, spriteHilightedEN, spriteHilightedCNTR;
    Asset<Sprite> spriteDisabledCN, spriteDisabledEN, spriteDisabledCNTR;
};

/// Spaces Chinese characters out, once, at its first frame.
class AutoCharactorSpacing : public Component {
public:
    float SpaceDeltaForChinese = 12;  ///< In hundredths of the font size.

protected:
    void OnStart() override;
};

}  // namespace wm
