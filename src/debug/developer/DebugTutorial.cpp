/*
 * Turns the tutorial manager's two lists into commands, read once when the group starts, so
 * tutorials added later get no button. Run commands cover both lists, complete commands the first
 * one alone, and null entries are skipped.
 */
#include "debug/developer/DebugTutorial.h"

#include "engine/core/EnumInfo.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"

#include <memory>

namespace plyfold::devtools {

void DebugTutorial::Init() {
    if (!TutorialManager::Exists()) return;
    TutorialManager* tutorials = TutorialManager::Instance();
    auto addRun = [this](const std::shared_ptr<Tutorial>& tutorial) {
        if (!tutorial) return;
        // The command shares ownership of the tutorial, so it can still be run if the manager's
        // list changes. A running tutorial is cancelled before the new one starts.
        AddMenuButton([tutorial] {
            TutorialManager* manager = TutorialManager::Instance();
            if (manager->IsRunning()) manager->CancelRunningTutorial();
            manager->RunTutorial(tutorial).Forget();
        }, "Run\n" + engine::Enum::GetName(tutorial->checkpoint));
    };
    for (const auto& tutorial : tutorials->tutorials) addRun(tutorial);
    for (const auto& tutorial : tutorials->dynamicTutorials) addRun(tutorial);
    for (const auto& tutorial : tutorials->tutorials) {
        if (!tutorial) continue;
        // Completing needs just the checkpoint, so the value is copied and the tutorial is not
        // kept alive.
        const TutorialCheckpoint checkpoint = tutorial->checkpoint;
        AddMenuButton([checkpoint] { TutorialManager::Instance()->CompleteTutorial(checkpoint); },
                      "Complete\n" + engine::Enum::GetName(checkpoint));
    }
    AddMenuButton([] { TutorialManager::Instance()->CancelRunningTutorial(); }, "Cancel Running Tutorial");
}

}  // namespace plyfold::devtools
