#pragma once

#include "engine/core/EnumInfo.h"
#include "tutorial/TutorialCheckpoint.h"
#include "tutorial/TutorialManager.h"

namespace testing_support {

// A checkpoint without a tutorial counts as finished, and the game ships none yet: tests of what
// a tutorial gates register every checkpoint first, as a build with all its tutorials would.
inline void RegisterEveryTutorial() {
    auto& lookup = plyfold::TutorialManager::Instance()->tutorialLookup;
    for (plyfold::TutorialCheckpoint checkpoint : engine::Enum::Values<plyfold::TutorialCheckpoint>())
        lookup.insert(checkpoint);
}

}  // namespace testing_support
