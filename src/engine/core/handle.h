#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace wm {

/// Something that handles can point at and that can own routines, listeners and answers: objects, components, and
/// any plain class that derives from it.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

protected:
    /// From now on every handle to this reads as none.
    void Expire() { *mAlive = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle();

/// A pointer that reads as none once its target is destroyed. Using one that is none throws an Error, which the
/// frame loop logs. Keep handles; plain pointers and references are good until the end of the frame.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* target) : mTarget(target), mAlive(target ? static_cast<const Tracked*>(target)->mAlive : nullptr) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return mAlive && *mAlive ? mTarget : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const {
        if (!Get()) ThrowEmptyHandle();
        return *mTarget;
    }
    T* operator->() const { return &**this; }

private:
    T* mTarget = nullptr;
    std::shared_ptr<const bool> mAlive;
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace wm
