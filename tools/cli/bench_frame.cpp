/*
 * Measures how long the frames of a busy scene take without a window. The scene is built from a
 * text template, each object of its cards gets a component that keeps it moving, and one untimed
 * step comes first. Then the pointer is moved and a step is timed, over and over, and the figures
 * report the object counts and the percentiles of the times.
 */
#include "engine/base/error.h"
#include "engine/base/stopwatch.h"
#include "engine/core/component.h"
#include "engine/core/template.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "tools/cli/command.h"
#include "tools/cli/measuring.h"

namespace wm::tool {
namespace {

/// 100 cards of four objects each, and 600 objects of a canvas.
constexpr const char* kScene = R"(
children:
  - name: Cards
    Camera: {}
    children:
      - repeat: 100
        position: [$(i % 10 - 4.5), $(i / 20 - 2.5), $(0 - i % 7)]
        SpriteRenderer: {m_Sprite: UI/pedestal}
        BoxCollider: {}
        children:
          - {position: [0, 0.4, -0.1], SpriteRenderer: {m_Sprite: Cards/ant}}
          - {position: [0.3, 0, -0.2], SpriteRenderer: {m_Sprite: UI/badge_hp}}
          - {position: [0.3, 0, -0.3], Label: {m_Text: $i, m_Outline: 3}}
  - Canvas: {}
    children:
      - repeat: 200
        rect: {at: [$(i % 10 * 120 - 540), $(i * 3 - 300)], size: [110, 60]}
        Image: {m_Sprite: UI/button_green}
        Button: {}
        children:
          - {rect: {anchor: left, size: 30}, Image: {m_Sprite: Icons/coin}}
          - {rect: {anchor: stretch}, Label: {m_Text: Button $i, m_Outline: 2}}
)";

/// Moves its object in a circle.
class Orbiter : public Component {
    // Keeps the position from before the first move, because each frame places the object relative
    // to it.
    void OnCreate() override { mCenter = GetObject().LocalPosition(); }
    void OnFrame() override {
        // Adding the centre's x puts objects with different centres at different points of their
        // circles.
        const float angle = static_cast<float>(Time::Now()) + mCenter.x;
        // Starting from the centre and not from the current position keeps the object from
        // drifting away. The circle has a radius of 0.2.
        GetObject().SetLocalPosition(mCenter + Vec2(std::cos(angle), std::sin(angle)) * 0.2f);
    }

    Vec2 mCenter;
};

/// Times whole headless frames: picking under a moving pointer, frame steps, and building the draw list.
class BenchFrame : public Command {
public:
    BenchFrame() : Command("bench frame", "Time the frames of 1,000 objects, 400 of them moving") {}

    void Declare(Options& options) override { options.Add("--frames", mFrames, "Frames to time"); }

    bool Run(Figures& figures) override {
        // Without a single frame there would be no samples to take percentiles of.
        if (mFrames < 1) throw Error("There must be at least 1 frame");
        Application application({.headless = true});
        Object& scene = Template::Build(kScene);
        for (Object* card : scene.FindChild("Cards")->Children()) {
            // The card and its three children each get an Orbiter, which makes 4 × 100 = 400. The
            // children move relative to a card that is moving as well.
            card->ForEachInTree(ESearch::ActiveOnly, [](Object& piece) { piece.Add<Orbiter>(); });
        }
        application.Step();  // The first frame lays the texts out.

        Samples milliseconds;
        for (int frame = 0; frame < mFrames; ++frame) {
            // The pointer runs diagonally and wraps on each axis by itself: frame 720 is at (720,
            // 0) and frame 1280 at (0, 560). It is moved before the stopwatch starts, so the
            // injection itself is not timed.
            Input::Inject::PointerMove({frame % 1280, frame % 720});
            const Stopwatch watch;
            application.Step();
            milliseconds.Add(watch.Milliseconds());
        }
        // Counting happens after the timed loop and does not affect the samples.
        int objects = 0;
        scene.ForEachInTree(ESearch::ActiveOnly, [&](Object&) { ++objects; });
        figures.Set("objects", objects);
        figures.Set("moving", scene.GetAllInChildren<Orbiter>().size());
        figures.Set("quads", application.Frame().Quads().size());
        figures.Set("logic_p50_ms", milliseconds.Percentile(50));
        figures.Set("logic_p99_ms", milliseconds.Percentile(99));
        return true;
    }

private:
    int mFrames = 3000;
};

BenchFrame gCommand;

}  // namespace
}  // namespace wm::tool
