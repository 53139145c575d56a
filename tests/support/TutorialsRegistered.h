#pragma once

#include "engine/core/EnumInfo.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialCheckpoint.h"
#include "tutorial/TutorialManager.h"

#include <memory>

namespace testing_support {

// A tutorial for the checkpoint that never passes by itself: it counts as finished only once the
// save lists it.
inline std::shared_ptr<plyfold::Tutorial> UnpassableTutorial(plyfold::TutorialCheckpoint checkpoint) {
    auto tutorial = std::make_shared<plyfold::Tutorial>();
    tutorial->set_name(engine::Enum::GetName(checkpoint));
    tutorial->checkpoint = checkpoint;
    tutorial->checkPassCondition = false;
    return tutorial;
}

// A checkpoint without a tutorial counts as finished, and the game ships none yet: tests of what
// a tutorial gates register every checkpoint first, as a build with all its tutorials would.
inline void RegisterEveryTutorial() {
    auto& lookup = plyfold::TutorialManager::Instance()->tutorialLookup;
    for (plyfold::TutorialCheckpoint checkpoint : engine::Enum::Values<plyfold::TutorialCheckpoint>())
        lookup[checkpoint] = UnpassableTutorial(checkpoint);
}

}  // namespace testing_support
