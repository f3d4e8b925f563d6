#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "framework/util/fsm/SimpleState.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/records/Enum.h"

namespace Orrivane::Util::SimpleFSM {

// A small keyed state machine: Init takes the states and initialises each, ChangeState finishes the
// current state and starts the next, Update ticks the current one, Release releases them all without
// finishing any. The machine keeps its own copy of the state map, so a caller's map is never emptied
// behind its back. Changes are not guarded against re-entry: one requested from a hook runs at once,
// nested. Refusals log one error and leave the machine as it was.
template <typename TKey>
class SimpleStateMachine {
public:
    using State = SimpleState<TKey>;
    using StateSet = std::map<TKey, std::shared_ptr<State>>;

protected:
    bool _isInited = false;
    platform::Ref<platform::Behaviour> _coroutineOwner;
    std::optional<StateSet> _stateSet;
    std::shared_ptr<State> _currentState;

public:
    virtual ~SimpleStateMachine() = default;

    bool IsInited() const { return _isInited; }
    virtual std::shared_ptr<State> CurrentState() const { return _currentState; }
    // The current state's key, or TKey's default without one.
    virtual TKey CurrentStateKey() const { return _currentState ? _currentState->StateKey() : TKey{}; }

    // Releases what was held, then keeps the states and initialises each (in key order); enters none. No
    // state set, or no owner for the states' routines, is refused.
    virtual void Init(std::optional<StateSet> stateSet, platform::Behaviour* coroutineOwner,
                      const std::any& initParam = {}) {
        Release();
        if (!stateSet) {
            platform::Log::Error("[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도 없습니다.");
            return;
        }
        if (!platform::Ref<platform::Behaviour>(coroutineOwner)) {
            platform::Log::Error(
                "[SimpleFSM.SimpleStateMachine.Init] coroutineOwner 가 없습니다. 상태 내부에서 코루틴을 "
                "사용하지 못할 수 "
                "있습니다.");
            return;
        }
        _stateSet = std::move(stateSet);
        _coroutineOwner = coroutineOwner;
        for (const auto& [key, state] : *_stateSet) {
            if (state) {
                state->Init(
                    coroutineOwner, [this](TKey next, const std::any& param) { ChangeState(next, param); },
                    initParam);
            }
        }
        _isInited = true;
    }
    // Ticks the current state.
    virtual void Update() {
        if (_currentState) {
            _currentState->Update();
        }
    }
    // Releases every state (no _Finish) and forgets them.
    virtual void Release() {
        _isInited = false;
        _currentState.reset();
        _coroutineOwner.Reset();
        if (_stateSet) {
            for (const auto& [key, state] : *_stateSet) {
                if (state) {
                    state->Release();
                }
            }
            _stateSet.reset();
        }
    }
    // Finishes the current state and starts the one under `key`; the keys handed to the hooks are the
    // states' own. A change to the current key finishes and restarts it.
    virtual void ChangeState(TKey key, const std::any& param = {}) {
        if (!_stateSet) {
            platform::Log::Error("[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도 없습니다.");
            return;
        }
        const auto found = _stateSet->find(key);
        if (found == _stateSet->end()) {
            platform::Log::Error(
                "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: " +
                KeyText(key));
            return;
        }
        // Held here: a nested change or a release from a hook must not free the state mid-call.
        const std::shared_ptr<State> next = found->second;
        if (!next) {
            platform::Log::Error(
                "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태가 정상이 아닙니다. 변경할 상태: " +
                KeyText(key));
            return;
        }
        const std::shared_ptr<State> previous = _currentState;
        TKey previousKey{};
        if (previous) {
            previousKey = previous->StateKey();
            previous->Finish(next->StateKey());
        }
        _currentState = next;
        next->Start(previousKey, param);
    }

private:
    // The key as text: an enumeration's member name, a number, or the text itself.
    static std::string KeyText(const TKey& key) {
        if constexpr (platform::ListedEnum<TKey>) {
            return platform::Enum<TKey>::Name(key);
        } else if constexpr (std::is_enum_v<TKey>) {
            return std::to_string(static_cast<std::underlying_type_t<TKey>>(key));
        } else if constexpr (std::is_arithmetic_v<TKey>) {
            return std::to_string(key);
        } else {
            return std::string(key);
        }
    }
};

}  // namespace Orrivane::Util::SimpleFSM
