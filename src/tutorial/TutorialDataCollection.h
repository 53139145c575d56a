#pragma once

#include "data/GameSaveSection.h"
#include "engine/rx/ReactiveCollection.h"
#include "foundation/ReactiveJsonTraits.h"
#include "tutorial/TutorialCheckpoint.h"

#include <string>

namespace plyfold {

// Save section of the tutorials. Entries are only ever added: a tutorial once finished stays
// finished for the life of the save. Nothing here saves; the callers save at once.
struct TutorialDataCollection : GameSaveSection {
    // Member names of the checkpoints completed or passed, in the order recorded, each once. A
    // name that is no checkpoint (any more) stays and never matches.
    engine::rx::ReactiveCollection<std::string> finished;
    // Tip keys already shown, each once.
    engine::rx::ReactiveCollection<std::string> tipsShown;

    void ReportCompleteTutorial(TutorialCheckpoint checkpoint);
    bool IsTutorialCompleted(TutorialCheckpoint checkpoint) const;
    void ReportTipsShow(const std::string& tipsKey);
    bool IsTipsAlreadyShown(const std::string& tipsKey) const { return tipsShown.Contains(tipsKey); }

    template <class V>
    void Fields(V& v) {
        v.Field("finished", finished);
        v.Field("tipsShown", tipsShown);
    }
};

}  // namespace plyfold
