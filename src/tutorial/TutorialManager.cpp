#include "tutorial/TutorialManager.h"

#include "data/GameSaveManager.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"
#include "tutorial/TutorialCheckpoint.h"
#include "world/HeartCurrencyGenerator.h"
#include "world/SimulationController.h"

namespace plyfold {

TutorialDataCollection& TutorialManager::tutorialData() { return GameSaveManager::Instance().gameSave->tutorialData; }

bool TutorialManager::IsTutorialCompletedOrPassed(const std::string& checkpointName) const {
    const std::optional<TutorialCheckpoint> checkpoint = engine::Enum::TryParse<TutorialCheckpoint>(checkpointName);
    if (!checkpoint) {
        engine::Log::Error("IsTutorialCompletedOrPassed: no tutorial checkpoint named " + checkpointName);
        return false;
    }
    // A build without a given tutorial unlocks everything that tutorial gates.
    if (!tutorialLookup.contains(*checkpoint)) return true;
    return tutorialData().finished.Contains(checkpointName);
}

engine::rx::Observable<std::string> TutorialManager::OnAddTutorialFinishedDataAsObservable() const {
    return tutorialData().finished.ObserveAdd().Select(
        [](const engine::rx::CollectionAddEvent<std::string>& added) { return added.value; });
}

void TutorialManager::Initialize() {
    const std::string evolveFirst = engine::Enum::GetName(TutorialCheckpoint::EvolveHabitat01);
    if (IsTutorialCompletedOrPassed(evolveFirst)) return;
    PauseHearts(true);
    auto& entities = SimulationController::Instance()->simulationEntities;
    disposables_.Add(entities.ObserveAdd().Subscribe([this, evolveFirst](const auto& added) {
        if (added.key == SimulationController::HeartId && !IsTutorialCompletedOrPassed(evolveFirst))
            PauseHearts(true);
    }));
    disposables_.Add(OnAddTutorialFinishedDataAsObservable().Subscribe([this, evolveFirst](const std::string& name) {
        if (name == evolveFirst) PauseHearts(false);
    }));
}

void TutorialManager::PauseHearts(bool pause) {
    for (const auto& heart : SimulationController::Instance()->GetSimulationEntites<HeartCurrencyGenerator>())
        heart->PauseGenerating(pause);
}

void TutorialManager::Teardown() {
    disposables_.Dispose();
    Singleton<TutorialManager>::Teardown();
}

}  // namespace plyfold
