#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::LinkBehaviour;
using platform::Task;
using platform::TaskLifetime;
using platform::Tweens;

// What any piece of work reached, in order, across owners.
std::vector<std::string>& Reached() {
    static std::vector<std::string> reached;
    return reached;
}

enum class Work { DelayedCall, ValueTween, Sequence, Task, Routine };
enum class Ending { None, OwnerDestroyed, OwnerDeactivated, StageChange };

// A component of a stage that starts its work the way game code does: linked to itself, or bound to
// itself. Every call and every resumed line writes its own field first, so that code reaching a dead owner
// is caught by the sanitizers as well as by the trace.
class Owner : public platform::Behaviour {
public:
    float value = 0.0f;
    int reached = 0;

    void Start(Work work) {
        switch (work) {
            case Work::DelayedCall:
                Tweens::DelayedCall(
                    0.5f, [this] { Reach("delayed call"); }, false)
                    .SetLink(this, LinkBehaviour::KillOnDisable);
                break;
            case Work::ValueTween:
                Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, 1.0f, 0.5f)
                    .OnComplete([this] { Reach("value tween"); })
                    .SetLink(this, LinkBehaviour::KillOnDisable);
                break;
            case Work::Sequence:
                Tweens::Sequence()
                    .Append(Tweens::DOMove(transform(), platform::Vector3(1, 0, 0), 0.5f))
                    .AppendCallback([this] { Reach("sequence callback"); })
                    .OnComplete([this] { Reach("sequence"); })
                    .SetLink(this, LinkBehaviour::KillOnDisable);
                break;
            case Work::Task:
                StartTask(
                    [this]() -> Task<void> {
                        co_await platform::Tasks::Delay(0.5f);
                        Reach("task");
                    },
                    TaskLifetime::UntilDisabled)
                    .Forget();
                break;
            case Work::Routine:
                StartCoroutine(Waiting());
                break;
        }
    }

private:
    platform::Routine Waiting() {
        co_await platform::WaitSeconds(0.5f);
        Reach("routine");
    }
    void Reach(const std::string& what) {
        ++reached;
        Reached().push_back(what);
    }
};

struct Case {
    Work work;
    Ending ending;
};

std::string NameOf(const Case& which) {
    static const char* const works[] = {"DelayedCall", "ValueTween", "Sequence", "Task", "Routine"};
    static const char* const endings[] = {"Untouched", "OwnerDestroyed", "OwnerDeactivated", "StageChange"};
    return std::string(works[static_cast<int>(which.work)]) + "_" + endings[static_cast<int>(which.ending)];
}

void PrintTo(const Case& which, std::ostream* out) {
    *out << NameOf(which);
}

class OwnedWorkTest : public testing_support::EngineFixture, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WriteAsset("Scenes/Next.json", R"({"objects": []})");
        Reached().clear();
    }
};

// A stage component starts half a second of work; a frame later its owner is destroyed, deactivated (and
// at once reactivated, as a pool hands an object out again), or the stage is replaced. Nothing the work
// would have done afterwards happens; untouched, it all happens.
TEST_P(OwnedWorkTest, WorkEndsWithItsOwner) {
    auto* owner = GameObject::Create("Ride")->AddComponent<Owner>();
    owner->Start(GetParam().work);
    engine().RunFrames(1);
    switch (GetParam().ending) {
        case Ending::None:
            break;
        case Ending::OwnerDestroyed:
            platform::Object::Destroy(&owner->gameObject());
            break;
        case Ending::OwnerDeactivated:
            owner->gameObject().SetActive(false);
            owner->gameObject().SetActive(true);
            break;
        case Ending::StageChange:
            platform::SceneManager::LoadSceneAsync("Next");
            break;
    }
    engine().RunFor(1.5);
    if (GetParam().ending == Ending::None) {
        EXPECT_FALSE(Reached().empty()) << "the untouched work never finished";
    } else {
        EXPECT_TRUE(Reached().empty()) << "reached after its end: " << Reached().front();
    }
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (Work work : {Work::DelayedCall, Work::ValueTween, Work::Sequence, Work::Task, Work::Routine}) {
        for (Ending ending :
             {Ending::None, Ending::OwnerDestroyed, Ending::OwnerDeactivated, Ending::StageChange}) {
            cases.push_back({work, ending});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryWorkEveryEnding, OwnedWorkTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& info) { return NameOf(info.param); });

}  // namespace
