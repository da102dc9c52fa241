#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/resources.h"
#include "engine/core/component.h"
#include "engine/core/data_node.h"
#include "engine/core/signal.h"

namespace wm {

/// The pairs of original and copy while a tree is cloned.
class CloneMap {
public:
    void Add(const Tracked& original, Tracked& copy) { mPairs.emplace_back(&original, &copy); }

    /// The copy of something inside the cloned tree; anything else as it is.
    template <class T>
    T* Map(T* original) const {
        return static_cast<T*>(Find(original));
    }

private:
    Tracked* Find(Tracked* original) const;

    std::vector<std::pair<const Tracked*, Tracked*>> mPairs;
};

/// How a field of type T is read from a scene file (`owner` is the object that references are looked for from)
/// and, where plain assignment won't do, how it is copied into a clone. Specialise it for a type of your own.
template <class T>
struct Field;

template <class T>
void CopyField(const T& from, T& to, const CloneMap& clones) {
    if constexpr (requires { Field<T>::Copy(from, to, clones); }) {
        Field<T>::Copy(from, to, clones);
    } else {
        to = from;
    }
}

/// The object that a reference names, as docs/scenes.md explains; null for an empty one.
Object* ResolveReference(const DataNode& node, Object& owner);
/// The same for an item of a list, where a '*' may stand for many.
std::vector<Object*> ResolveReferences(const DataNode& node, Object& owner);
std::vector<Binding> ResolveBindings(const DataNode& node, Object& owner);

#define WM_PLAIN_FIELD(Type)                                                \
    template <>                                                             \
    struct Field<Type> {                                                    \
        static void Read(Type& value, const DataNode& node, Object& owner); \
    }
WM_PLAIN_FIELD(bool);
WM_PLAIN_FIELD(float);
WM_PLAIN_FIELD(std::string);
WM_PLAIN_FIELD(Vec2);   // [x, y], or one number for both
WM_PLAIN_FIELD(Vec3);   // [x, y, z]; [x, y] leaves z alone; one number for all
WM_PLAIN_FIELD(Color);  // "#rrggbb", "#rrggbbaa", a name, or [r, g, b, a]
WM_PLAIN_FIELD(Rect);   // [left, bottom, right, top]
#undef WM_PLAIN_FIELD

template <std::integral T>
struct Field<T> {
    static void Read(T& value, const DataNode& node, Object&) {
        const double number = node.Number();
        using Limits = std::numeric_limits<T>;
        if (number < Limits::min() || number >= Limits::max() + 1.0 || number != std::floor(number)) {
            node.Fail("'" + node.text + "' is not a whole number in range");
        }
        value = static_cast<T>(number);
    }
};

template <NamedEnum T>
struct Field<T> {
    static void Read(T& value, const DataNode& node, Object&) {
        const auto named = ParseEnum<T>(node.Text());
        if (!named) node.Fail("unknown value '" + node.text + "'");
        value = *named;
    }
};

template <Resource T>
struct Field<Asset<T>> {
    static void Read(Asset<T>& value, const DataNode& node, Object&) {
        value = node.Text().empty() ? nullptr : Resources::Load<T>(node.text);
        if (!value && !node.text.empty()) node.Fail("missing resource '" + node.text + "'");
    }
};

template <class T>
struct Field<Handle<T>> {
    static Handle<T> On(Object* object, const DataNode& node) {
        if constexpr (std::same_as<T, Object>) {
            return object;
        } else {
            if (object && !object->Get<T>()) node.Fail("'" + node.text + "' lacks the component that this field needs");
            return object ? object->Get<T>() : nullptr;
        }
    }
    static void Read(Handle<T>& value, const DataNode& node, Object& owner) {
        value = On(ResolveReference(node, owner), node);
    }
    static void Copy(const Handle<T>& from, Handle<T>& to, const CloneMap& clones) { to = clones.Map(from.Get()); }
};

template <class... Value>
struct Field<Signal<Value...>> {
    static void Read(Signal<Value...>& value, const DataNode& node, Object& owner) {
        value.mBindings = ResolveBindings(node, owner);
    }
    static void Copy(const Signal<Value...>& from, Signal<Value...>& to, const CloneMap& clones) {
        to.mBindings = from.mBindings;
        for (Binding& binding : to.mBindings) binding.target = clones.Map(binding.target.Get());
    }
};

template <class T>
struct Field<std::optional<T>> {
    static void Read(std::optional<T>& value, const DataNode& node, Object& owner) {
        value.reset();
        if (!node.IsNull()) Field<T>::Read(value.emplace(), node, owner);
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CloneMap& clones) {
        to.reset();
        if (from) CopyField(*from, to.emplace(), clones);
    }
};

template <class T>
struct Field<std::vector<T>> {
    static void Read(std::vector<T>& value, const DataNode& node, Object& owner) {
        value.clear();
        for (const DataNode& item : node.OneOrMany()) {
            if constexpr (requires { Field<T>::On(&owner, item); }) {
                for (Object* object : ResolveReferences(item, owner)) value.push_back(Field<T>::On(object, item));
            } else {
                Field<T>::Read(value.emplace_back(), item, owner);
            }
        }
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& clones) {
        to.clear();
        for (const T& item : from) CopyField(item, to.emplace_back(), clones);
    }
};

}  // namespace wm
