#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/routine.h"
#include "rules/extra_params.h"
#include "rules/operation_log.h"

/// Reading the rules' operations, for the shop's playback and the battle's. A presenter reports a faulty operation by
/// throwing an Error; the loop logs that and goes on with the next one.
namespace wm::Playback {

[[noreturn]] void ThrowBadParam(std::string_view key);

/// The extra parameter as exactly that type; none when it is absent, and an Error when it is something else.
template <class T>
std::optional<T> OptionalParam(const ExtraParams& operation, std::string_view key) {
    const ExtraParam* param = operation.GetExtraParam(key);
    if (!param) return std::nullopt;
    const Value* value = std::get_if<Value>(param);
    const T* typed = value ? std::get_if<T>(&value->RawValue()) : nullptr;
    if (!typed) ThrowBadParam(key);
    return *typed;
}

/// An Error when it is absent, too.
template <class T>
T Param(const ExtraParams& operation, std::string_view key) {
    const std::optional<T> value = OptionalParam<T>(operation, key);
    if (!value) ThrowBadParam(key);
    return *value;
}

/// The scene's own copy of the card or item that a slot holds now; null when it has become empty.
template <class T>
std::shared_ptr<T> NewContent(const ExtraParams& operation, std::string_view key, const char* whenAbsent) {
    if (!operation.ExtraParamHasKey(key)) throw Error(whenAbsent);
    return operation.ExtraParamIs<Value>(key) ? nullptr : operation.GetExtraParam<T>(key)->Clone();
}

CardPtr NewCard(const ExtraParams& operation);
std::shared_ptr<Buff> NewBuff(const ExtraParams& operation);

/// Runs one presenter to its end or to its Error, which is logged.
Routine SkipIfFaulty(Routine presenter);

/// Presents each operation of a group within this frame. A faulty one is logged and the rest still play.
template <class Operation, class Present>
void ForEachInGroup(const std::vector<std::shared_ptr<Operation>>& group, Present present) {
    for (const auto& operation : group) Guarded([&] { present(*operation); });
}

/// Whether one run of an effect made both.
bool AreOfOneTrigger(const ExtraParams& a, const ExtraParams& b);

/// `first`, and what follows it at the front of the queue for as long as that is of the same trigger and of a type
/// that `belongs(type)` accepts. These play together.
template <class Operation, class Belongs>
std::vector<std::shared_ptr<Operation>> TakeGroup(OperationLog<Operation>& queue, std::shared_ptr<Operation> first,
                                                  Belongs belongs) {
    std::vector<std::shared_ptr<Operation>> group{first};
    while (const auto next = queue.Peek(0)) {
        if (!belongs(next->OprType) || !AreOfOneTrigger(*first, *next)) break;
        group.push_back(queue.Get());
    }
    return group;
}

}  // namespace wm::Playback
