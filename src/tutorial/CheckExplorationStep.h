#pragma once

#include "tutorial/ConditionStep.h"

#include <string>

namespace plyfold {

// Tests an exploration area: with checkFinished, that its exploration runs and its time is up;
// else with checkStarted, that it runs. An area never explored, or neither switch, fails.
class CheckExplorationStep : public ConditionStep {
public:
    std::string explorationAreaId;
    bool checkStarted = false;
    bool checkFinished = false;

    bool IsPass() override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        ConditionStep::Fields(v);
        v.Field("explorationAreaId", explorationAreaId);
        v.Field("checkStarted", checkStarted);
        v.Field("checkFinished", checkFinished);
    }
};

}  // namespace plyfold
