/*
 * Drives a keyed state machine through its whole life and compares the exact order in which its
 * states hear their hooks. JournalState objects append a line for each hook to one shared journal,
 * which the fixture owns and the tests read back. Init has to come before any change, and Release
 * cuts the states off from both the machine and the coroutine owner. Refused calls are checked
 * through the recorded log and through a journal that stays unchanged.
 */
#include "framework/util/fsm/SimpleStateMachine.h"

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/runtime/records/EnumMember.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Util::SimpleFSM {
namespace {

using platform::testing::LogRecorder;

// None doubles as the key reported while no state is current, so no state is registered under it.
enum class Phase { None = 0, Idle = 1, Walk = 2, Run = 3 };

// These names make up the journal's prefixes, and refusal messages are expected to end with them.
constexpr auto EnumMembers(Phase) {
    return std::to_array<platform::EnumMember<Phase>>(
        {{Phase::None, "None"}, {Phase::Idle, "Idle"}, {Phase::Walk, "Walk"}, {Phase::Run, "Run"}});
}

std::string Name(Phase phase) {
    return platform::Enum<Phase>::Name(phase);
}

// A state that writes every hook it hears into a shared journal: "Idle.start(None, go)".
class JournalState : public SimpleState<Phase> {
public:
    // The journal is held by reference and must outlive the state.
    JournalState(Phase key, std::vector<std::string>& journal) : key_(key), journal_(journal) {}
    Phase StateKey() const override { return key_; }

    // Runs inside _Start once, when set.
    std::function<void(JournalState&)> onStart;
    // A handle for the coroutine helpers: SwapCoroutine fills it and ReleaseCoroutine stops what
    // it refers to.
    platform::RoutineHandle slot;

    using SimpleState::ChangeState;
    using SimpleState::ReleaseCoroutine;
    using SimpleState::StartCoroutine;
    using SimpleState::SwapCoroutine;
    // Reads the owner kept by the base class, so that a test can see Release drop it.
    bool HasOwner() const { return static_cast<bool>(_coroutineOwner); }

protected:
    void _Init(const std::any& initParam) override { Write("init(" + Text(initParam) + ")"); }
    void _Release() override { Write("release"); }
    void _Start(Phase pre, const std::any& param) override {
        Write("start(" + Name(pre) + ", " + Text(param) + ")");
        // The hook is emptied before it is called, so entering this state again from inside the
        // hook would not run it twice. The start line is already written by then, which keeps
        // nested changes in order in the journal.
        if (auto hook = std::exchange(onStart, nullptr)) {
            hook(*this);
        }
    }
    void _Finish(Phase next) override { Write("finish(" + Name(next) + ")"); }
    void _Update() override { Write("update"); }

private:
    // A parameter must hold a std::string: std::any_cast throws for any other type, a bare string
    // literal included. That is why the tests wrap their parameters; an empty one is written as
    // "-".
    static std::string Text(const std::any& value) {
        return value.has_value() ? std::any_cast<std::string>(value) : "-";
    }
    void Write(const std::string& what) { journal_.push_back(Name(key_) + "." + what); }

    Phase key_;
    std::vector<std::string>& journal_;
};

// Holds three journalling states and a machine that is not yet initialised. Tests either call
// machine.Init themselves or use InitMachine, which hides the lines that initialisation writes.
class SimpleStateMachineTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        owner = platform::GameObject::Create("Owner")->AddComponent<platform::Behaviour>();
        for (const Phase phase : {Phase::Idle, Phase::Walk, Phase::Run}) {
            states[phase] = std::make_shared<JournalState>(phase, journal);
        }
    }
    // The cast holds because SetUp fills each entry with a JournalState. A key whose entry a test
    // has set to null must not be asked for.
    JournalState& state(Phase phase) { return static_cast<JournalState&>(*states[phase]); }
    void InitMachine() {
        machine.Init(states, owner, std::string("setup"));
        // Drops the release and init lines, so that a test compares only what follows.
        journal.clear();
    }

    // Declared before the states, hence destroyed after this fixture's references to them.
    std::vector<std::string> journal;
    SimpleStateMachine<Phase>::StateSet states;
    SimpleStateMachine<Phase> machine;
    platform::Behaviour* owner = nullptr;
};

TEST_F(SimpleStateMachineTest, InitInitialisesEveryStateAndEntersNone) {
    machine.Init(states, owner, std::string("setup"));
    EXPECT_TRUE(machine.IsInited());
    // A state is released before it is initialised, so that a second set starts it clean.
    EXPECT_EQ(journal, (std::vector<std::string>{"Idle.release", "Idle.init(setup)", "Walk.release",
                                                 "Walk.init(setup)", "Run.release", "Run.init(setup)"}));
    // Initialising enters no state: there is no start line above, and the key is the default one.
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(machine.CurrentStateKey(), Phase::None);
}

TEST_F(SimpleStateMachineTest, AChangeBeforeInitLogsAndSetsNothing) {
    LogRecorder log;
    machine.ChangeState(Phase::Idle, std::string("p"));
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_EQ(log.messages()[0].text,
              "[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도 없습니다.");
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SimpleStateMachineTest, TheFirstChangeOnlyStartsItsStateFromTheDefaultKey) {
    InitMachine();
    machine.ChangeState(Phase::Walk, std::string("p"));
    // With no state current there is nothing to finish, so the first line is a start whose
    // previous key is None.
    EXPECT_EQ(journal, std::vector<std::string>{"Walk.start(None, p)"});
    EXPECT_EQ(machine.CurrentStateKey(), Phase::Walk);
}

TEST_F(SimpleStateMachineTest, AChangeFinishesTheCurrentStateThenStartsTheNext) {
    InitMachine();
    machine.ChangeState(Phase::Idle);
    machine.ChangeState(Phase::Run, std::string("fast"));
    // The leaving state hears the next key, and the entering one hears the previous key and the
    // parameter. Finish has to come first.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Idle.start(None, -)", "Idle.finish(Run)", "Run.start(Idle, fast)"}));
    machine.Update();
    EXPECT_EQ(journal.back(), "Run.update");
}

TEST_F(SimpleStateMachineTest, AChangeToTheCurrentStateFinishesAndRestartsIt) {
    InitMachine();
    machine.ChangeState(Phase::Idle);
    journal.clear();
    machine.ChangeState(Phase::Idle, std::string("again"));
    // A change to the same key is not skipped: Idle appears as both the next and the previous key.
    EXPECT_EQ(journal, (std::vector<std::string>{"Idle.finish(Idle)", "Idle.start(Idle, again)"}));
}

TEST_F(SimpleStateMachineTest, UnknownOrMissingStatesAreRefusedByName) {
    // The null entry goes in before Init, which accepts the set all the same; the gap is reported
    // only when Run is asked for.
    states[Phase::Run] = nullptr;
    InitMachine();
    machine.ChangeState(Phase::Idle);
    journal.clear();
    LogRecorder log;
    // The two refusals differ: None has no entry in the set, while Run has an entry that is null.
    // Both are found before the current state is finished, so Idle stays current and hears
    // nothing.
    machine.ChangeState(Phase::None);
    machine.ChangeState(Phase::Run);
    ASSERT_EQ(log.messages().size(), 2u);
    EXPECT_EQ(log.messages()[0].text,
              "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: None");
    EXPECT_EQ(log.messages()[1].text,
              "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태가 정상이 아닙니다. 변경할 상태: Run");
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine.CurrentStateKey(), Phase::Idle);
}

TEST_F(SimpleStateMachineTest, ReleaseRunsEveryReleaseAndNoFinish) {
    InitMachine();
    machine.ChangeState(Phase::Walk);
    journal.clear();
    machine.Release();
    // Walk was current, yet it gets a release and no finish. Cleanup that must also happen on
    // Release therefore belongs in _Release, not only in _Finish.
    EXPECT_EQ(journal, (std::vector<std::string>{"Idle.release", "Walk.release", "Run.release"}));
    EXPECT_FALSE(machine.IsInited());
    EXPECT_EQ(machine.CurrentStateKey(), Phase::None);
    EXPECT_FALSE(state(Phase::Walk).HasOwner());
    // The caller's map is the caller's: releasing the machine leaves it whole.
    EXPECT_EQ(states.size(), 3u);
}

TEST_F(SimpleStateMachineTest, InitAgainWithTheSameStatesKeepsThem) {
    InitMachine();
    // The machine is handed the very state objects it already holds, so dropping the first set
    // must not destroy or empty the second.
    machine.Init(states, owner);
    EXPECT_TRUE(machine.IsInited());
    machine.ChangeState(Phase::Run);
    EXPECT_EQ(machine.CurrentStateKey(), Phase::Run);
    // Each state was released by the first set and initialised again by the second.
    EXPECT_EQ(journal.front(), "Idle.release");
}

TEST_F(SimpleStateMachineTest, InitWithoutStatesOrOwnerIsRefused) {
    LogRecorder log;
    // Missing states and a missing owner are separate refusals, each logged once. The second call
    // passes a full set, yet the machine still counts as not initialised.
    machine.Init(std::nullopt, owner);
    machine.Init(states, nullptr);
    ASSERT_EQ(log.messages().size(), 2u);
    EXPECT_EQ(log.messages()[0].text, "[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도 없습니다.");
    EXPECT_EQ(log.messages()[1].text,
              "[SimpleFSM.SimpleStateMachine.Init] coroutineOwner 가 없습니다. 상태 내부에서 코루틴을 "
              "사용하지 못할 수 "
              "있습니다.");
    EXPECT_FALSE(machine.IsInited());
    // The set passed with the null owner was not kept, so a change reports that there are no
    // states.
    machine.ChangeState(Phase::Idle);
    EXPECT_EQ(log.messages().back().text,
              "[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도 없습니다.");
}

TEST_F(SimpleStateMachineTest, AChangeRequestedWhileStartingRunsAtOnceNested) {
    InitMachine();
    // Idle asks for Walk while its own _Start is still running.
    state(Phase::Idle).onStart = [](JournalState& self) {
        self.ChangeState(Phase::Walk, std::string("nested"));
    };
    machine.ChangeState(Phase::Idle);
    // The inner change runs to its end inside the outer one. Idle must already be current when its
    // _Start is called, or it would not hear finish(Walk) and Walk would not see Idle as the
    // previous key. The outer change must not set the key back to Idle afterwards.
    EXPECT_EQ(journal, (std::vector<std::string>{"Idle.start(None, -)", "Idle.finish(Walk)",
                                                 "Walk.start(Idle, nested)"}));
    EXPECT_EQ(machine.CurrentStateKey(), Phase::Walk);
}

TEST_F(SimpleStateMachineTest, StatesRunRoutinesOnTheOwnerAndNotOnceReleased) {
    InitMachine();
    JournalState& idle = state(Phase::Idle);
    int frames = 0;
    // The routine reaches frames through the captures of this closure, so the closure is kept in a
    // local that outlives the calls. A temporary lambda would leave the suspended routine with a
    // dangling reference.
    auto counter = [&]() -> platform::Routine {
        for (;;) {
            ++frames;
            co_await platform::NextFrame{};
        }
    };
    idle.SwapCoroutine(idle.slot, counter());
    engine().RunFrames(2);
    // The first step runs at once when the routine starts, and each frame adds another: 1 + 2 = 3.
    EXPECT_EQ(frames, 3);
    idle.ReleaseCoroutine(idle.slot);
    engine().RunFrames(2);
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(idle.slot.IsRunning());

    machine.Release();
    LogRecorder log;
    // Without an owner, starting gives back a handle that is not running, and the routine body is
    // not entered.
    EXPECT_FALSE(idle.StartCoroutine(counter()).IsRunning());
    idle.SwapCoroutine(idle.slot, counter());
    idle.ChangeState(Phase::Run);
    // Three calls are made but two messages arrive: ChangeState on a released state does nothing
    // and logs nothing.
    ASSERT_EQ(log.messages().size(), 2u);
    EXPECT_EQ(log.messages()[0].text,
              "[SimpleFSM.SimpleState.StartCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
    EXPECT_EQ(log.messages()[1].text,
              "[SimpleFSM.SimpleState.SwapCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
    EXPECT_EQ(frames, 3);
}

}  // namespace
}  // namespace Orrivane::Util::SimpleFSM
