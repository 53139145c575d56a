#pragma once

// Shared pieces of the tutorial tests: a headless engine with a fresh save, the manager, and step
// kinds whose behaviour a test scripts.

#include "world/HabitatTestSupport.h"

#include "engine/core/Exception.h"
#include "engine/core/Time.h"
#include "engine/tasks/TaskScheduler.h"
#include "tutorial/Step.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tutorial_test {

// What a probe does on its n-th run (counted from 1 over all copies of one asset).
using Behaviour = std::function<engine::Task<bool>(engine::CancellationToken token, int run)>;

struct Probe {
    int runs = 0;
    int disposals = 0;
    Behaviour behaviour;
};

// A step that does what its test says; all copies of one asset share its probe.
class ProbeStep : public plyfold::Step {
public:
    std::shared_ptr<Probe> probe = std::make_shared<Probe>();

    engine::Task<bool> Run(plyfold::CancellationSource cancellation) override {
        const int run = ++probe->runs;
        if (!probe->behaviour) co_return true;
        co_return co_await probe->behaviour(WaitToken(cancellation), run);
    }
    void Dispose() override {
        ++probe->disposals;
        Step::Dispose();
    }
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }
};

inline engine::Task<bool> Answer(bool answer) { co_return answer; }
// Waits game-time seconds, watching the token, then answers.
inline engine::Task<bool> After(double seconds, engine::CancellationToken token, bool answer = true) {
    co_await engine::Delay(seconds, token);
    co_return answer;
}
// Waits for good and never looks at the token: a step that ignores the cancellation.
inline engine::Task<bool> Forever() {
    engine::TaskCompletionSource<bool> never;
    co_return co_await never.GetTask();
}
inline engine::Task<bool> Fail() {
    throw engine::InvalidOperationException("the step broke");
    co_return false;
}

inline std::shared_ptr<ProbeStep> MakeProbe(Behaviour behaviour = {}, std::string name = "probe") {
    auto step = std::make_shared<ProbeStep>();
    step->name = std::move(name);
    step->probe->behaviour = std::move(behaviour);
    return step;
}

inline std::shared_ptr<plyfold::Tutorial> MakeTutorial(plyfold::TutorialCheckpoint checkpoint,
                                                       std::vector<std::shared_ptr<plyfold::Step>> steps = {}) {
    auto tutorial = std::make_shared<plyfold::Tutorial>();
    tutorial->set_name(engine::Enum::GetName(checkpoint));
    tutorial->checkpoint = checkpoint;
    tutorial->checkPassCondition = false;  // a tutorial that must run
    tutorial->steps = std::move(steps);
    return tutorial;
}

class TutorialTest : public habitat_test::HabitatTest {
protected:
    void SetUp() override {
        HabitatTest::SetUp();
        plyfold::TutorialManager::ClearLogs();
    }

    static plyfold::TutorialManager& Manager() { return *plyfold::TutorialManager::Instance(); }
    // The authored lists, as the scene would give them.
    static void Author(std::vector<std::shared_ptr<plyfold::Tutorial>> main,
                       std::vector<std::shared_ptr<plyfold::Tutorial>> dynamic = {}) {
        Manager().tutorials = std::move(main);
        Manager().dynamicTutorials = std::move(dynamic);
        Manager().SingletonInitialize();
    }
    static plyfold::TutorialDataCollection& data() { return plyfold::TutorialManager::tutorialData(); }
    // The finished list as the save file holds it.
    std::vector<std::string> SavedFinished() {
        plyfold::GameSaveManager::ResetInstanceForTests();
        const auto& finished = plyfold::TutorialManager::tutorialData().finished;
        return std::vector<std::string>(finished.begin(), finished.end());
    }
    // The analytics events of the tutorials, in order, without the step events.
    std::vector<std::string> RunEvents() const {
        std::vector<std::string> names;
        for (const auto& name : analytics.Names())
            if (name.rfind("tutorial_", 0) == 0 && name.rfind("tutorial_step", 0) != 0) names.push_back(name);
        return names;
    }
    std::vector<std::string> StepEvents() const {
        std::vector<std::string> lines;
        for (const auto& event : analytics.Events())
            if (event.name.rfind("tutorial_step", 0) == 0 && event.parameters)
                lines.push_back(event.name + " " + event.parameters->at("step"));
        return lines;
    }
    void Seconds(double seconds) { engine().StepFor(seconds, 0.05); }
};

}  // namespace tutorial_test
