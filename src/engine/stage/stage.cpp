/*
 * Gathers what is to be drawn by walking the tree from the root, passing each object's scope down
 * to its children, and sorts it from back to front. `Draw` collects afresh for each frame and
 * plays the entries into the list.
 */
#include "engine/stage/stage.h"

#include <algorithm>
#include <span>

#include "engine/core/world.h"
#include "engine/input/screen.h"
#include "engine/stage/camera.h"

namespace wm::Stage {
namespace {

// The scope is passed by value, so what a shaper changes reaches this object and its descendants
// but not its siblings.
void Walk(const Object& object, DrawScope scope, std::vector<Entry>& entries) {
    scope.clip = scope.childClip;
    const std::size_t first = entries.size();
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
            entries.push_back({drawable});
        } else if (auto* shaper = dynamic_cast<IScopeShaper*>(component.get())) {
            shaper->Shape(scope);
        }
    }
    // Scopes are filled in only after all components were seen, since a shaper may come after a
    // drawable on the same object.
    for (Entry& entry : std::span(entries).subspan(first)) {
        entry.scope = scope;
        entry.depth = scope.canvas && object.Layout() ? *scope.canvas : entry.drawable->OwnDepth();
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (const Object& child = object.Child(index); child.IsActive()) Walk(child, scope, entries);
    }
}

}  // namespace

const std::vector<const Entry*>& Collect() {
    static std::vector<Entry> entries;
    static std::vector<const Entry*> sorted;
    entries.clear();
    sorted.clear();

    const Affine view = Camera::MainView();
    Walk(World::Current().Root(), {.view = view, .drawnView = view, .childClip = {{}, Screen::Size()}}, entries);
    // Pointers are taken only once the walk is over, because a growing vector moves its entries.
    for (const Entry& entry : entries) sorted.push_back(&entry);
    // Elements of one canvas have equal depths; the stable sort keeps them in tree order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) { return a->depth < b->depth; });
    return sorted;
}

void Draw(DrawList& list) {
    list.Reset(Screen::Size());
    const Camera* camera = Camera::FindMain();
    list.background = camera ? camera->m_Background : Color{0, 0, 0, 1};
    for (const Entry* entry : Collect()) {
        if (entry->scope.tint.a <= 0 || entry->scope.clip.IsEmpty()) continue;
        list.SetClip(entry->scope.clip);
        Guarded([&] { entry->drawable->Draw(list, entry->scope); });
    }
}

}  // namespace wm::Stage
