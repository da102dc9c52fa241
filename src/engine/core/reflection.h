#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/field.h"

/// Declares a component, in its .cpp file and directly in namespace wm: the class, its base class, and then every
/// field that scene files set and clones inherit and every handler that they call by name.
///
///     WM_COMPONENT(CoinCounter, Component, m_Text, m_PulseScale, OnClickCoins);
///
/// A handler takes nothing or one bool, int, float, std::string or Vec2. An abstract base is declared the same way.
#define WM_COMPONENT(Class, Base, ...)                                                                        \
    template <>                                                                                               \
    struct Reflection<Class> {                                                                                \
        using Self = Class;                                                                                   \
        using Holder = Component;                                                                             \
        static inline const ComponentType type{#Class, typeid(Class), typeid(Base), detail::MakerOf<Class>(), \
                                               WM_MEMBERS(__VA_ARGS__)};                                      \
    }

/// Declares a plain struct that components have as a field, before the WM_COMPONENT that uses it.
#define WM_RECORD(Struct, ...)                                         \
    template <>                                                        \
    struct Reflection<Struct> {                                        \
        using Self = Struct;                                           \
        using Holder = Struct;                                         \
        static inline const Members members = WM_MEMBERS(__VA_ARGS__); \
    }

// Applies detail::Describe to each of up to 64 names.
#define WM_MEMBERS(...)                                  \
    Members {                                            \
        __VA_OPT__(WM_RESCAN_64(WM_MEMBER(__VA_ARGS__))) \
    }
#define WM_MEMBER(name, ...) \
    detail::Describe<Holder, Self, &Self::name>(#name), __VA_OPT__(WM_MEMBER_AGAIN WM_NO_ARGUMENTS(__VA_ARGS__))
#define WM_MEMBER_AGAIN() WM_MEMBER
#define WM_NO_ARGUMENTS ()
#define WM_RESCAN_64(...) WM_RESCAN_16(WM_RESCAN_16(WM_RESCAN_16(WM_RESCAN_16(__VA_ARGS__))))
#define WM_RESCAN_16(...) WM_RESCAN_4(WM_RESCAN_4(WM_RESCAN_4(WM_RESCAN_4(__VA_ARGS__))))
#define WM_RESCAN_4(...) WM_RESCAN(WM_RESCAN(WM_RESCAN(WM_RESCAN(__VA_ARGS__))))
#define WM_RESCAN(...) __VA_ARGS__

namespace wm {

/// A declared field (`read` and `copy`) or handler (`call`). The untyped pointers are to a Component or a record.
struct Member {
    std::string_view name;
    void (*read)(void* holder, const DataNode& node, Object& owner) = nullptr;
    void (*copy)(const void* from, void* to, const CloneMap& clones) = nullptr;
    HandlerCall call = nullptr;
};
using Members = std::vector<Member>;

/// What the engine knows of a component class. Loading, cloning and calling by name all come from it.
class ComponentType {
public:
    using Maker = std::unique_ptr<Component> (*)();

    ComponentType(std::string_view name, const std::type_info& type, const std::type_info& base, Maker maker,
                  Members members);

    static const ComponentType* Find(std::string_view name);
    /// Null for a class that was not declared.
    static const ComponentType* Of(const Component& component);
    static const std::vector<const ComponentType*>& All();

    std::string_view Name() const { return mName; }
    /// Null for an abstract class.
    std::unique_ptr<Component> Make() const { return mMaker ? mMaker() : nullptr; }
    /// Among its own members and those of its bases.
    const Member* FindMember(std::string_view name) const;
    void CopyFields(const Component& from, Component& to, const CloneMap& clones) const;

private:
    static const ComponentType* Of(const std::type_info& type);

    std::string_view mName;
    const std::type_info& mBase;
    Maker mMaker;
    Members mMembers;
};

/// The handler of that name that the component's class declares, or null.
HandlerCall FindHandler(const Component& component, std::string_view name);

namespace detail {

/// The argument as a handler's parameter: a text is parsed, and what does not fit is an Error.
template <class T>
T ArgumentAs(const MessageArgument& argument);

template <class Class, class Result>
void CallWith(Result (Class::*handler)(), std::type_identity_t<Class>& self, const MessageArgument&) {
    (self.*handler)();
}

template <class Class, class Result, class Parameter>
void CallWith(Result (Class::*handler)(Parameter), std::type_identity_t<Class>& self, const MessageArgument& argument) {
    (self.*handler)(ArgumentAs<std::remove_cvref_t<Parameter>>(argument));
}

template <class Class, class Result>
void CallWith(Result (Class::*handler)() const, std::type_identity_t<Class>& self, const MessageArgument&) {
    (self.*handler)();
}

template <class Class, class Result, class Parameter>
void CallWith(Result (Class::*handler)(Parameter) const, std::type_identity_t<Class>& self,
              const MessageArgument& argument) {
    (self.*handler)(ArgumentAs<std::remove_cvref_t<Parameter>>(argument));
}

template <class Holder, class Self, auto kMember>
Member Describe(std::string_view name) {
    if constexpr (std::is_member_function_pointer_v<decltype(kMember)>) {
        return {.name = name, .call = [](Component& self, const MessageArgument& argument) {
                    CallWith(kMember, static_cast<Self&>(self), argument);
                }};
    } else {
        using Type = std::remove_cvref_t<decltype(std::declval<Self>().*kMember)>;
        return {.name = name,
                .read =
                    [](void* holder, const DataNode& node, Object& owner) {
                        Field<Type>::Read(static_cast<Self*>(static_cast<Holder*>(holder))->*kMember, node, owner);
                    },
                .copy =
                    [](const void* from, void* to, const CloneMap& clones) {
                        CopyField(static_cast<const Self*>(static_cast<const Holder*>(from))->*kMember,
                                  static_cast<Self*>(static_cast<Holder*>(to))->*kMember, clones);
                    }};
    }
}

template <class Class>
ComponentType::Maker MakerOf() {
    if constexpr (std::is_default_constructible_v<Class>) {
        return []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); };
    } else {
        return nullptr;
    }
}

void ReadRecord(const Members& members, void* record, const DataNode& node, Object& owner);

}  // namespace detail

template <class T>
requires requires {
    Reflection<T>::members;
}
struct Field<T> {
    static void Read(T& value, const DataNode& node, Object& owner) {
        detail::ReadRecord(Reflection<T>::members, &value, node, owner);
    }
    static void Copy(const T& from, T& to, const CloneMap& clones) {
        for (const Member& member : Reflection<T>::members) member.copy(&from, &to, clones);
    }
};

}  // namespace wm
