#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/core/component.h"

namespace wm {

class LogicStateMachine;

/// One state of a LogicStateMachine, on a direct child of the machine's object. That child is active only while the
/// state is current.
class LogicStateBase : public Component {
public:
    /// Once for every state, when the machine starts.
    virtual void InitState(const std::any& /*param*/) {}
    /// After its object was activated, with the parameter of the request.
    virtual void OnStateEnter(const std::any& /*param*/) {}
    /// Before its object is deactivated, with an empty text.
    virtual void OnStateExit(const std::any& /*param*/) {}

    void SetStateMachine(LogicStateMachine* machine);

    std::string mStateName;  ///< Its object's name unless given.
    Handle<LogicStateMachine> mStateMachine;
};

/// Runs one of the states on its child objects at a time. Mistakes are logged and change nothing.
class LogicStateMachine : public Component {
public:
    /// Takes effect a frame later. A request for the state that is current now is dropped.
    void ChangeState(const std::string& stateName, const std::any& param = {});

    void AddState(LogicStateBase& state);
    /// Refuses the current state.
    void RemoveState(const std::string& stateName);
    LogicStateBase* GetState(const std::string& stateName) const;
    /// Forgets the states without telling them.
    void ClearAllStates();
    void InitAllStates(const std::any& param);

    std::string StartupStateName;  ///< Empty for none.
    Handle<LogicStateBase> mCurState;

protected:
    /// Gathers the states and asks for the first. An override calls this first.
    void OnStart() override;
    void OnDisable() override;

private:
    bool IsCurrent(const std::string& stateName) const { return mCurState && mCurState->mStateName == stateName; }
    Routine ChangeNextFrame(std::string stateName, std::any param);

    OrderedMap<std::string, Handle<LogicStateBase>> mStateMap;
    std::vector<Job> mRequests;
};

}  // namespace wm
