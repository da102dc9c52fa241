/*
 * Draws lists through SDL, onto a window with Present or into a bitmap with Capture; both go
 * through Device::Draw. Lists count upwards from the bottom left and SDL downwards from the top
 * left, so clips, vertices and texture coordinates are flipped on the way. The constructor
 * registers the renderer as the current one; when there is none, Current makes one on a hidden
 * window, which lasts until CloseOffscreen.
 */
#include "engine/graphics/renderer.h"

#include <SDL.h>

#include <utility>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/graphics/texture_cache.h"

namespace wm {
namespace {

Renderer* sCurrent = nullptr;
SDL_Window* sOffscreenWindow = nullptr;

[[noreturn]] void ThrowDeviceError() {
    throw Error(Concat("Cannot draw: ", SDL_GetError()));
}

/// Colours are multiplied by their alpha, so one blend mode serves all: additive is a colour with no alpha.
SDL_Color VertexColor(const Paint& paint) {
    Color tint = paint.tint;
    if (paint.grey) tint.r = tint.g = tint.b = 0.3f * tint.r + 0.59f * tint.g + 0.11f * tint.b;
    const auto byte = [&](float value) { return static_cast<Uint8>(Clamp01(value) * Clamp01(tint.a) * 255 + 0.5f); };
    // White at half alpha gives 128 in all four channels, or 128, 128, 128, 0 when additive. Zero
    // alpha leaves what is behind at full strength, and the colour is added to it.
    return {byte(tint.r), byte(tint.g), byte(tint.b), byte(paint.blend == EBlend::Additive ? 0 : 1)};
}

SDL_BlendMode BlendMode(const DrawList::Quad& quad) {
    static const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // An opaque quad replaces what is behind it, so it can do without blending.
    return quad.IsOpaque() ? SDL_BLENDMODE_NONE : premultiplied;
}

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

struct Renderer::Device {
    explicit Device(SDL_Renderer* created) : renderer(created, SDL_DestroyRenderer), textures(created) {}

    void Draw(const DrawList& list) {
        const std::vector<SDL_Texture*> prepared = textures.Prepare(list);
        const SDL_Color background = VertexColor({list.background});
        SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, background.a);
        SDL_RenderClear(renderer.get());

        const Rect* clip = nullptr;
        for (std::size_t i = 0; i < prepared.size(); ++i) {
            const DrawList::Quad& quad = list.Quads()[i];
            // Drawn with a null texture, this quad would come out as a plain coloured area.
            if (quad.texture && !prepared[i]) continue;
            if (!clip || *clip != quad.clip) {
                clip = &quad.clip;
                SetClip(*clip, list.Size());
            }
            DrawQuad(quad, prepared[i], list.Size().y);
        }
        // Leaves no clip behind for the next use of this renderer.
        SDL_RenderSetClipRect(renderer.get(), nullptr);
    }

    void SetClip(const Rect& clip, Vec2 size) const {
        const int left = Round(clip.min.x), top = Round(size.y - clip.max.y);
        // The size comes from the rounded edges, so clips that touch still touch in whole pixels:
        // 10.4 to 20.6 becomes 10 to 21, 11 wide, where rounding the width of 10.2 would give 10.
        const SDL_Rect box{left, top, Round(clip.max.x) - left, Round(size.y - clip.min.y) - top};
        SDL_RenderSetClipRect(renderer.get(), clip == Rect{{}, size} ? nullptr : &box);
    }

    /// SDL joins neighbours with the same texture and blend mode into one call to the device.
    void DrawQuad(const DrawList::Quad& quad, SDL_Texture* texture, float height) const {
        if (texture) {
            const SDL_ScaleMode wanted =
                quad.texture->filter == Texture::EFilter::Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
            // Starts as the wanted mode, so nothing is set if the query fails.
            SDL_ScaleMode current = wanted;
            SDL_GetTextureScaleMode(texture, &current);
            if (current != wanted) SDL_SetTextureScaleMode(texture, wanted);
            SDL_SetTextureBlendMode(texture, BlendMode(quad));
        } else {
            // Without a texture, SDL_RenderGeometry takes the blend mode of the renderer.
            SDL_SetRenderDrawBlendMode(renderer.get(), BlendMode(quad));
        }

        const SDL_Color color = VertexColor(quad.paint);
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i) {
            const auto& [position, uv] = quad.corners[i];
            // Clamping catches coordinates that rounding has pushed just past an edge. It also
            // means that a triangle reaching beyond 0 to 1 does not repeat its texture.
            vertices[i] = {{position.x, height - position.y}, color, {Clamp01(uv.x), 1 - Clamp01(uv.y)}};
        }
        // Both triangles share the diagonal from corner 0 to corner 2.
        constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer.get(), texture, vertices, 4, kTriangles, 6);
    }

    // Declared before `textures` and so destroyed after it: the cached textures go while their
    // renderer still exists.
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;
    TextureCache textures;
};

Renderer& Renderer::Current() {
    if (sCurrent) return *sCurrent;
    // Has to be set before SDL starts; otherwise SDL would turn an interrupt into a quit event
    // instead of letting it end the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_VideoInit("offscreen") != 0) ThrowDeviceError();
    sOffscreenWindow = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!sOffscreenWindow) ThrowDeviceError();
    // Not lost: the constructor stores it in `sCurrent`, and CloseOffscreen deletes it.
    return *new Renderer(sOffscreenWindow);
}

void Renderer::CloseOffscreen() {
    if (!sOffscreenWindow) return;
    // The renderer goes before its window, and the window before the video system. The window
    // pointer is emptied on the way, so a second call does nothing.
    delete sCurrent;
    SDL_DestroyWindow(std::exchange(sOffscreenWindow, nullptr));
    SDL_VideoQuit();
}

Renderer::Renderer(void* nativeWindow) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* created =
        SDL_CreateRenderer(static_cast<SDL_Window*>(nativeWindow), -1,
                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (!created) ThrowDeviceError();
    mDevice = std::make_unique<Device>(created);
    // Set last, so a failed creation never becomes the current renderer.
    sCurrent = this;
}

Renderer::~Renderer() {
    sCurrent = nullptr;
}

void Renderer::Present(const DrawList& list) {
    mDevice->Draw(list);
    SDL_RenderPresent(mDevice->renderer.get());
}

Bitmap Renderer::Capture(const DrawList& list) {
    Bitmap pixels(Round(list.Size().x), Round(list.Size().y));
    // A bitmap without pixels is returned as it is, since no texture can have a side of zero.
    if (pixels.Width() == 0 || pixels.Height() == 0) return pixels;

    SDL_Renderer* renderer = mDevice->renderer.get();
    const DeviceTexture target(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                 pixels.Width(), pixels.Height()));
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) ThrowDeviceError();
    mDevice->Draw(list);
    // Reads while the target is still set. The result is checked only after the target is put
    // back, so a failed read does not leave later drawing going into this texture. The format
    // matches the bitmap's own words, so no conversion follows.
    const int failed = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.Data(), pixels.Pitch());
    SDL_SetRenderTarget(renderer, nullptr);
    if (failed) ThrowDeviceError();
    return pixels;
}

Bitmap Renderer::Resample(const Asset<Texture>& texture, int width, int height) {
    DrawList list({width, height});
    // The default background is opaque black, which would fill the transparent parts of the
    // picture.
    list.background = {0, 0, 0, 0};
    list.AddRect(texture, {}, {{}, list.Size()});
    return Capture(list);
}

std::size_t Renderer::TextureBytes() const {
    return mDevice->textures.Bytes();
}

}  // namespace wm
