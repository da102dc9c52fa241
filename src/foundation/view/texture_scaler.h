#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"

/// Resizes textures by drawing them on the graphics device. The source keeps the filter afterwards.
namespace wm::TextureScaler {

using FilterMode = Texture::EFilter;

inline Bitmap _gpu_scale(const Asset<Texture>& src, int width, int height, FilterMode filterMode) {
    src->filter = filterMode;
    return Renderer::Current().Resample(src, width, height);
}

/// In place.
inline void Scale(const Asset<Texture>& tex, int width, int height, FilterMode filterMode = FilterMode::Smooth) {
    tex->SetPixels(_gpu_scale(tex, width, height, filterMode));
}

inline Asset<Texture> Scaled(const Asset<Texture>& src, int width, int height,
                             FilterMode filterMode = FilterMode::Smooth) {
    return std::make_shared<Texture>(_gpu_scale(src, width, height, filterMode));
}

}  // namespace wm::TextureScaler
