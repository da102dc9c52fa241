/*
 * Plays a short text animation from three routines that OnStart launches side by side: one scales,
 * one moves and one changes the alpha. They share no progress, only the constants, so their timing
 * must be changed together. Moving and fading begin at 0.2 + 0.7 = 0.9 seconds, which leaves 0.5
 * before the object is destroyed.
 */
#include "ui/effects/fly_text.h"

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "ui/motion/steps.h"

namespace wm {

namespace {

constexpr float kLifetime = 1.4f;
constexpr float kStillTime = 0.7f;
constexpr float kPopScale = 1.4f;

}  // namespace

WM_COMPONENT(FlyText, Component, m_TextMesh);

void FlyText::Set(const std::string& text, Color color, bool spriteFont) {
    m_TextMesh->m_Text = spriteFont && !text.empty() ? AsSprites(text) : text;
    m_TextMesh->m_Color = color;
}

const std::string& FlyText::AsSprites(const std::string& text) {
    // The cache is shared by all the texts, so "12" is turned into "<sprite=1><sprite=2>" only
    // once. References into a std::map stay valid when more entries are added.
    const auto [entry, isNew] = mText2SpriteTextDic.try_emplace(text);
    if (isNew) {
        for (const char32_t character : Utf8::Decode(text)) {
            entry->second += Format("<sprite={0}>", Utf8::Encode({&character, 1}));
        }
    }
    return entry->second;
}

void FlyText::OnStart() {
    GetObject().Destroy(kLifetime);
    StartRoutine(Rise());
    StartRoutine(Pop());
    StartRoutine(Fade());
}

Routine FlyText::Rise() {
    co_await Seconds(mDelay + kStillTime);
    // The loop has no end of its own and relies on the object's destruction. The speed grows by 1
    // per second, so it reaches about 0.8 by then.
    for (float speed = 0.3f;; speed += speed < 1 ? Time::Delta() : 0) {
        GetObject().SetPosition(GetObject().Position() + Vec3(0, speed * Time::Delta(), 0));
        co_await NextFrame();
    }
}

Routine FlyText::Pop() {
    // The scale is captured before it is set to zero, so that a factor of 1 brings back the
    // object's own size.
    const auto setFactor = [this, scale = GetObject().LocalScale()](float by) {
        GetObject().SetLocalScale(scale * by);
    };
    setFactor(0);
    co_await Seconds(mDelay);
    co_await AtSpeed(0, kPopScale, 8, setFactor);
    co_await AtSpeed(kPopScale, 1, 5, setFactor);
}

Routine FlyText::Fade() {
    const auto setAlpha = [this](float alpha) { m_TextMesh->m_Color.a = alpha; };
    co_await Seconds(mDelay + kStillTime);
    co_await AtSpeed(m_TextMesh->m_Color.a, 0, 4, setAlpha);
}

}  // namespace wm
