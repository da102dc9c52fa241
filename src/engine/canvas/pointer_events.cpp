/*
 * Finds what lies under a screen point among the drawables the stage collects. The other queries
 * build on CanvasHitsAt, whose first hit is the front one.
 */
#include "engine/canvas/pointer_events.h"

#include "engine/stage/stage.h"

namespace wm {

std::vector<Object*> CanvasHitsAt(Vec2 screenPoint) {
    std::vector<Object*> hits;
    for (const Stage::Entry* entry : Stage::Collect()) {
        const DrawScope& scope = entry->scope;
        Object& object = entry->drawable->GetObject();
        if (!scope.canvas || !scope.pickable || !object.Layout() || !entry->drawable->IsPickable()) continue;
        if (scope.clip.IsEmpty() || !scope.clip.Contains(screenPoint)) continue;
        // A control's squash goes into `drawnView`, not `view`, so a shrinking button keeps the
        // pointer at its edge.
        if ((scope.view * object.LocalToWorld()).Covers(object.Layout()->LocalRect(), screenPoint)) {
            hits.insert(hits.begin(), &object);
        }
    }
    return hits;
}

Object* FrontHitAt(Vec2 screenPoint) {
    const std::vector<Object*> hits = CanvasHitsAt(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

bool IsOverCanvas(Vec2 screenPoint) {
    return FrontHitAt(screenPoint) != nullptr;
}

Object* PressTargetAt(Vec2 screenPoint) {
    // Only the front hit is asked, so an element without a handler blocks those behind it.
    const auto handlers = NearestHandlers<IPointerHandler>(FrontHitAt(screenPoint));
    return handlers.empty() ? nullptr : &handlers.front()->GetObject();
}

}  // namespace wm
