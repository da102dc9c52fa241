#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "foundation/helpers/h_objects.h"

namespace wm {

class Canvas;

/// The helpers that need the screen: sprites, the pointer, canvas coordinates and textures.
namespace H {

/// A missing sprite is logged unless `muteOnFailed`.
Asset<Sprite> GetResourceSprite(const std::string& resourceName, const std::string& subPath = "",
                                bool muteOnFailed = false);

/// In screen pixels. On a phone it is zero while no finger touches.
Vec3 PointerPosition();
/// Went down, or up, in this frame.
bool IsPointerDown();
bool IsPointerUp();
/// Is down; on a phone, not in the frame of the touch itself.
bool IsPointerHeldDown();
/// Is down; on a phone, the frame of the release too.
bool GetPointerDownState();

/// The pickable canvas elements at a screen point, the topmost first.
std::vector<Object*> GetPointerOverUIObjects(Vec3 pointerPos = PointerPosition());
bool IsPointerOverUIObject(Vec3 pointerPos = PointerPosition());

/// The nearest canvas on or above the object, or null.
Canvas* GetCanvas(ObjectRef uiObj);
Vec2 UIPosToScreenPos(ObjectRef uiObj);
Vec2 UIScreenPosToUILocalPos(ObjectRef uiParentObj, Vec2 screenPos);

/// Copies the part of the source given in fractions of it, as far as it fits, to a pixel of the destination.
void CopyTexture2D(const Texture& srcTex, Rect srcUVRect, Texture& destText, int destX, int destY);
void ClearPixels(Texture& texture, Color fillColor);
Asset<Sprite> CreateSprite(Asset<Texture> texture);
/// A failure is logged.
void SaveTextureToPNG(const Texture& saveTexture, const std::string& fileName);
Asset<Texture> CloneTexture2D(const Texture& srcTexture, float scale = 1);
/// The rectangle around all that is not wholly transparent, in fractions of the texture.
Rect GetTextureContentRect(const Texture& texture);

}  // namespace H
}  // namespace wm
