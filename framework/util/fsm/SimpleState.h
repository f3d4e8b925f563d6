#pragma once

#include <any>
#include <functional>
#include <string>
#include <type_traits>

#include "framework/util/BehaviourExtensions.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"

namespace Orrivane::Util::SimpleFSM {

// The base of a state of SimpleStateMachine<TKey>. A concrete state names its key and overrides the hooks
// it needs; the machine calls them through Init, Release, Start, Finish and Update. Its routines run on the
// component the machine lends it, so a released state, which has none, starts none and its change requests
// go nowhere. Parameters pass through untouched.
template <typename TKey>
class SimpleState {
public:
    using ChangeCallback = std::function<void(TKey key, const std::any& param)>;

protected:
    // Hosts the state's routines.
    platform::Ref<platform::Behaviour> _coroutineOwner;
    // The machine's change request.
    ChangeCallback _onChangeState;

public:
    virtual ~SimpleState() = default;

    // The state's own key.
    virtual TKey StateKey() const = 0;

    // Released first, then the owner and callback kept, then _Init.
    void Init(platform::Behaviour* coroutineOwner, ChangeCallback onChangeState, const std::any& initParam) {
        Release();
        _coroutineOwner = coroutineOwner;
        _onChangeState = std::move(onChangeState);
        _Init(initParam);
    }
    // Drops the owner and callback, then _Release.
    void Release() {
        _coroutineOwner.Reset();
        _onChangeState = nullptr;
        _Release();
    }
    void Start(TKey preStateKey, const std::any& startParam) { _Start(preStateKey, startParam); }
    void Finish(TKey nextStateKey) { _Finish(nextStateKey); }
    void Update() { _Update(); }

protected:
    virtual void _Init(const std::any& /*initParam*/) {}
    virtual void _Release() {}
    virtual void _Start(TKey /*preStateKey*/, const std::any& /*startParam*/) {}
    virtual void _Finish(TKey /*nextStateKey*/) {}
    virtual void _Update() {}

    // Starts a routine on the owner; without one, an error and no handle.
    platform::RoutineHandle StartCoroutine(platform::Routine routine) {
        if (!_coroutineOwner) {
            platform::Log::Error(
                "[SimpleFSM.SimpleState.StartCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
            return {};
        }
        return _coroutineOwner->StartCoroutine(std::move(routine));
    }
    // Stops the routine in the slot and starts `routine` there (an empty one leaves it clear); without an
    // owner, an error and the slot is left alone.
    void SwapCoroutine(platform::RoutineHandle& slot, platform::Routine routine) {
        if (!_coroutineOwner) {
            platform::Log::Error(
                "[SimpleFSM.SimpleState.SwapCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
            return;
        }
        BehaviourExtensions::SwapCoroutine(_coroutineOwner.Get(), slot, std::move(routine));
    }
    void StopCoroutine(const platform::RoutineHandle& handle) {
        if (_coroutineOwner) {
            _coroutineOwner->StopCoroutine(handle);
        }
    }
    // Stops the routine in the slot while the owner lives; the slot is cleared either way.
    void ReleaseCoroutine(platform::RoutineHandle& slot) {
        BehaviourExtensions::ReleaseCoroutine(_coroutineOwner.Get(), slot);
    }
    // Asks the machine to change state; nothing happens before Init or after Release.
    void ChangeState(TKey key, const std::any& param = {}) {
        if (_onChangeState) {
            _onChangeState(key, param);
        }
    }
};

}  // namespace Orrivane::Util::SimpleFSM
