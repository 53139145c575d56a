#include "tutorial/TutorialDataCollection.h"

#include "engine/core/EnumInfo.h"

namespace plyfold {

void TutorialDataCollection::ReportCompleteTutorial(TutorialCheckpoint checkpoint) {
    // By member name, never by number: the names are the save format.
    std::string name(engine::Enum::GetName(checkpoint));
    if (!finished.Contains(name)) finished.Add(std::move(name));
}

bool TutorialDataCollection::IsTutorialCompleted(TutorialCheckpoint checkpoint) const {
    return finished.Contains(std::string(engine::Enum::GetName(checkpoint)));
}

void TutorialDataCollection::ReportTipsShow(const std::string& tipsKey) {
    if (!tipsShown.Contains(tipsKey)) tipsShown.Add(tipsKey);
}

}  // namespace plyfold
