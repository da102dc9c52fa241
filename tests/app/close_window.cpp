/*
 * Polls the X server for the first viewable child of the root window and sends it the
 * WM_DELETE_WINDOW message, leaving the program to close itself.
 */
#include "tests/app/close_window.h"

#include <memory>
#include <span>
#include <thread>

#include "engine/base/error.h"

// Last, for its macros.
#include <X11/Xlib.h>

namespace wm::test {
namespace {

::Window ShownWindow(Display* display) {
    ::Window root = None;
    ::Window parent = None;
    ::Window* children = nullptr;
    // Stays 0 if the query fails, so the span is empty and the result is None.
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    const std::unique_ptr<::Window, decltype(&XFree)> owned(children, XFree);
    for (const ::Window window : std::span(children, count)) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable) return window;
    }
    return None;
}

}  // namespace

void CloseWindow() {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) throw Error("There is no display");

    XEvent request{};
    for (int tries = 0; (request.xclient.window = ShownWindow(display.get())) == None; ++tries) {
        // 3000 waits of 10 ms give the program at least 30 seconds to show its window.
        if (tries == 3000) throw Error("No window was shown");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    request.xclient.type = ClientMessage;
    request.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    // With no event mask the message goes to the client that created the window. Closing the
    // display on return flushes it out.
    XSendEvent(display.get(), request.xclient.window, False, NoEventMask, &request);
}

}  // namespace wm::test
