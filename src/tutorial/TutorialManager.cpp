#include "tutorial/TutorialManager.h"

#include "data/GameSaveManager.h"

namespace plyfold {

TutorialDataCollection& TutorialManager::tutorialData() { return GameSaveManager::Instance().gameSave->tutorialData; }

bool TutorialManager::IsTutorialCompletedOrPassed(const std::string& checkpointName) const {
    return tutorialData().finished.Contains(checkpointName);
}

engine::rx::Observable<std::string> TutorialManager::OnAddTutorialFinishedDataAsObservable() const {
    return tutorialData().finished.ObserveAdd().Select(
        [](const engine::rx::CollectionAddEvent<std::string>& added) { return added.value; });
}

}  // namespace plyfold
