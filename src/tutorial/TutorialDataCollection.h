#pragma once

#include "data/GameSaveSection.h"
#include "engine/rx/ReactiveCollection.h"
#include "foundation/ReactiveJsonTraits.h"

#include <string>

namespace plyfold {

// Save section of the tutorials.
struct TutorialDataCollection : GameSaveSection {
    // Member names of the checkpoints completed or passed, in the order recorded.
    engine::rx::ReactiveCollection<std::string> finished;
    // Tip keys already shown.
    engine::rx::ReactiveCollection<std::string> tipsShown;

    template <class V>
    void Fields(V& v) {
        v.Field("finished", finished);
        v.Field("tipsShown", tipsShown);
    }
};

}  // namespace plyfold
