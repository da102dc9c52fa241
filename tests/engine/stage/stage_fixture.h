#pragma once

#include "engine/core/template.h"
#include "tests/engine/color_matcher.h"
#include "tools/driver/driver.h"

namespace wm::test {

/// A headless application of 1280x720, played by the driver.
class StageTest : public testing::Test, public Driver {
protected:
    StageTest() { mApplication = &mHeadless; }

    /// Builds a list of objects, in the world or on a new canvas, and plays a frame.
    void Show(const std::string& children) { Build("children:\n" + children); }
    void ShowOnCanvas(const std::string& children) { Build("name: Canvas\nCanvas: {}\nchildren:\n" + children); }

    template <class T>
    static T& On(const std::string& name) {
        return *Handle<T>(Find(name).Get<T>());
    }

    /// The screen point that many pixels from the middle.
    static Vec2 Middle(float x = 0, float y = 0) { return {640 + x, 360 + y}; }
    Color PixelAt(Vec2 point) const {
        return mHeadless.Screenshot().Pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    Application mHeadless{{.headless = true}};

private:
    void Build(const std::string& yaml) {
        Template::Build(yaml);
        Frames();
    }
};

inline testing::Matcher<Vec2> IsNear(float x, float y, float tolerance = 0.01f) {
    return testing::AllOf(testing::Field("x", &Vec2::x, testing::FloatNear(x, tolerance)),
                          testing::Field("y", &Vec2::y, testing::FloatNear(y, tolerance)));
}

}  // namespace wm::test
