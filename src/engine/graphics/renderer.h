#pragma once

#include <cstddef>
#include <memory>

#include "engine/graphics/draw_list.h"

namespace wm {

/// Turns draw lists into pixels on the graphics device. There is one at a time: the window's, or one that needs no
/// display and is made when a picture is first asked for.
class Renderer {
public:
    /// The renderer in use, made now if there is none. An Error when the machine cannot draw.
    static Renderer& Current();
    /// Ends the renderer that `Current` made, if it made one.
    static void CloseOffscreen();

    /// For `Window`, which passes the back end's handle of itself.
    explicit Renderer(void* nativeWindow);
    ~Renderer();

    /// Draws into the window and shows the result.
    void Present(const DrawList& list);
    /// Draws into a render target of the list's size and reads it back.
    Bitmap Capture(const DrawList& list);
    /// The texture drawn at another size, with its filter.
    Bitmap Resample(const Asset<Texture>& texture, int width, int height);

    /// What the pictures now on the device take.
    std::size_t TextureBytes() const;

private:
    struct Device;
    std::unique_ptr<Device> mDevice;
};

}  // namespace wm
