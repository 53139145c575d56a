#pragma once

#include "economy/Timer.h"

#include <memory>
#include <string>

namespace plyfold {

// A running world buff as saved.
struct PlyfoldBuff {
    // The attribute effect the buff keeps active.
    std::string attributeEffectId;
    // The buff's duration; its saved progress is the elapsed part.
    std::shared_ptr<Timer> timer;
    // The source type of the reward that granted the buff.
    std::string source;

    template <class V>
    void Fields(V& v) {
        v.Field("attributeEffectId", attributeEffectId);
        v.Field("timer", timer);
        v.Field("source", source);
    }
};

}  // namespace plyfold
