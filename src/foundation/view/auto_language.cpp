/*
 * Fits labels, sprites and fonts to the chosen language. The base class listens for
 * "LanguageChanged" between OnEnable and OnDisable and calls AutoSet, where a subclass reads the
 * language anew and writes its setting to the components on its object. Most of the choices go
 * through one three-way helper. The letter spacing stands apart: it is applied once and does not
 * follow later changes.
 */
#include "foundation/view/auto_language.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "engine/stage/sprite_renderer.h"
#include "engine/text/fonts.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/events/event_mgr.h"

namespace wm {
namespace {

// The argument order is simplified, traditional, other, which differs from the order in which the
// fields are declared (CN, EN, CNTR). The result refers to one of the arguments, so copy it when
// an argument is a temporary.
template <class T>
T ForLanguage(const T& simplified, const T& traditional, const T& other) {
    if (StringMgr::Language() == StringMgr::ELanguage::简体中文) return simplified;
    return StringMgr::Language() == StringMgr::ELanguage::繁體中文 ? traditional : other;
}

}  // namespace

WM_COMPONENT(AutoLanguageBase, Component, m_CatchUp);
WM_COMPONENT(AutoLanguageFonts, AutoLanguageBase);
WM_COMPONENT(AutoLanguageString, AutoLanguageBase, m_StringRefName);
WM_COMPONENT(AutoLanguageText, AutoLanguageBase, textCN, textEN, textCNTR);
WM_COMPONENT(AutoLanguageFontSize, AutoLanguageBase, m_FontSize_CN, m_FontSize_EN);
WM_COMPONENT(AutoLanguageTexture, AutoLanguageBase, spriteCN, spriteEN, spriteCNTR, spritePressedCN, spritePressedEN,
             spritePressedCNTR, spriteHilightedCN, spriteHilightedEN, spriteHilightedCNTR, spriteDisabledCN,
             spriteDisabledEN, spriteDisabledCNTR);
WM_COMPONENT(AutoCharactorSpacing, Component, SpaceDeltaForChinese);

void AutoLanguageBase::OnEnable() {
    EventMgr::AddEventHandler("LanguageChanged", {this, &AutoLanguageBase::AutoSet});
    // The optional is tested first because an empty one also compares unequal to any language. It
    // is empty on the first enabling, where OnStart does the work.
    if (mLanguageWhenDisabled && mLanguageWhenDisabled != StringMgr::Language()) AutoSet();
}

void AutoLanguageBase::OnDisable() {
    EventMgr::RemoveEventHandler("LanguageChanged", {this, &AutoLanguageBase::AutoSet});
    // Without m_CatchUp nothing is remembered, so a change missed while disabled stays unapplied
    // until the next event.
    if (m_CatchUp) mLanguageWhenDisabled = StringMgr::Language();
}

void AutoLanguageBase::SetText(const std::string& text) const {
    if (auto* const label = GetObject().Get<Label>()) label->m_Text = text;
}

void AutoLanguageFonts::AutoSet() {
    Fonts::SetLanguage(StringMgr::GetLanguageCode(StringMgr::Language()));
}

void AutoLanguageString::OnStart() {
    if (!StaticDataMgr::Instance().StringsDataMap.empty()) return AutoSet();
    // In the first scene it may start before the tables are loaded.
    DelayCall(0.1f, [this] { AutoSet(); });
}

void AutoLanguageString::AutoSet() {
    // An empty name blanks the label without a lookup; a name that the table lacks blanks it too,
    // through the empty text that Get returns.
    SetText(m_StringRefName.empty() ? "" : StringMgr::Get(m_StringRefName));
}

void AutoLanguageText::AutoSet() {
    SetText(ForLanguage(textCN, textCNTR, textEN));
}

void AutoLanguageFontSize::AutoSize() const {
    auto* const label = GetObject().Get<Label>();
    // Both Chinese scripts share the one size.
    if (label) label->m_FontSize = static_cast<float>(ForLanguage(m_FontSize_CN, m_FontSize_CN, m_FontSize_EN));
}

void AutoLanguageTexture::AutoSet() {
    const Asset<Sprite> normal = ForLanguage(spriteCN, spriteCNTR, spriteEN);
    const Asset<Sprite> pressed = ForLanguage(spritePressedCN, spritePressedCNTR, spritePressedEN);
    // A sprite renderer takes precedence: with one on the object, an Image beside it is left
    // alone.
    if (auto* const renderer = GetObject().Get<SpriteRenderer>()) {
        renderer->m_Sprite = normal;
        if (auto* const button = GetObject().Get<ISpriteButton>()) button->SetSprites(normal, pressed);
    } else if (auto* const image = GetObject().Get<Image>()) {
        image->m_Sprite = normal;
        // The extra looks are set only on a button that swaps sprites; with another transition
        // just the image changes.
        if (auto* const button = GetObject().Get<Button>(); button && button->m_Transition == ETransition::SpriteSwap) {
            button->m_HighlightedSprite = ForLanguage(spriteHilightedCN, spriteHilightedCNTR, spriteHilightedEN);
            button->m_PressedSprite = pressed;
            button->m_DisabledSprite = ForLanguage(spriteDisabledCN, spriteDisabledCNTR, spriteDisabledEN);
        }
        // This has to follow the change of sprite, since the pictures of two languages may differ
        // in size.
        image->SetNativeSize();
    }
}

// The spacing is added to what the label already has, so running this twice would widen it twice.
// With the default of 12 and a font size of 50, Chinese gains 12 * 50 / 100 = 6, and other
// languages gain 0. The font size is the one in force at this moment; a later change of size does
// not alter the spacing.
void AutoCharactorSpacing::OnStart() {
    auto* const label = GetObject().Get<Label>();
    if (label)
        label->m_LetterSpacing +=
            ForLanguage(SpaceDeltaForChinese, SpaceDeltaForChinese, 0.0f) * label->m_FontSize / 100;
}

}  // namespace wm
