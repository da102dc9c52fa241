#include "foundation/logic_state_machine.h"

#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(LogicStateBase, Component, mStateName);
WM_COMPONENT(LogicStateMachine, Component, StartupStateName);

void LogicStateBase::SetStateMachine(LogicStateMachine* machine) {
    mStateMachine = machine;
}

void LogicStateMachine::OnStart() {
    for (Object* child : GetObject().Children()) {
        auto* const state = child->Get<LogicStateBase>();
        if (!state) continue;
        if (state->mStateName.empty()) state->mStateName = child->Name();
        AddState(*state);
        state->SetStateMachine(this);
        child->SetActive(false);
    }
    InitAllStates({});
    if (!StartupStateName.empty()) ChangeState(StartupStateName, std::string());
}

void LogicStateMachine::OnDisable() {
    for (const Job& request : mRequests) request.Stop();
}

void LogicStateMachine::ChangeState(const std::string& stateName, const std::any& param) {
    if (IsCurrent(stateName)) return;
    std::erase_if(mRequests, [](const Job& request) { return !request.IsRunning(); });
    mRequests.push_back(StartRoutine(ChangeNextFrame(stateName, param)));
}

Routine LogicStateMachine::ChangeNextFrame(std::string stateName, std::any param) {
    co_await NextFrame();
    LogicStateBase* const next = GetState(stateName);
    if (!next) {
        Log::Error("ChangeState:No state with name " + stateName);
        co_return;
    }
    if (LogicStateBase* const leaving = mCurState) {
        leaving->OnStateExit(std::string());
        SetActive(leaving, false);
    }
    mCurState = next;
    SetActive(next, true);
    next->OnStateEnter(param);
    Log::Info(GetObject().Name() + ":ChangeState to " + stateName);
}

void LogicStateMachine::AddState(LogicStateBase& state) {
    const std::string& name = state.mStateName;
    if (name.empty()) return Log::Error("mState must have a name!");
    if (mStateMap.Contains(name)) return Log::Error("mState with name " + name + " already exist");
    mStateMap[name] = &state;
    state.SetStateMachine(this);
}

void LogicStateMachine::RemoveState(const std::string& stateName) {
    if (IsCurrent(stateName)) return Log::Error("Can't remove current state [" + stateName + "] from state machine");
    mStateMap.Remove(stateName);
}

LogicStateBase* LogicStateMachine::GetState(const std::string& stateName) const {
    const auto* const state = mStateMap.Find(stateName);
    return state ? state->Get() : nullptr;
}

void LogicStateMachine::ClearAllStates() {
    mStateMap.clear();
    mCurState = nullptr;
}

void LogicStateMachine::InitAllStates(const std::any& param) {
    const auto states = mStateMap;  // A state may add or remove others.
    for (const auto& [name, state] : states) {
        if (state) state->InitState(param);
    }
}

}  // namespace wm
