#pragma once

#include "economy/config/UnlockConditionType.h"
#include "tutorial/CustomUnlockConditionData.h"
#include "tutorial/RecordedStep.h"

#include <cstdint>
#include <string>

namespace plyfold {

// A recorded step with an unlock condition: the id of a condition record (useConfig, configId)
// or the condition itself (type, targetId, target). Without subscribeProgress it answers whether
// the condition holds after its delays; with it, it waits until the condition comes to hold.
class UnlockConditionStep : public RecordedStep {
public:
    bool useConfig = false;
    std::string configId;
    bool subscribeProgress = false;
    UnlockConditionType type = UnlockConditionType::HabitatLevel;
    std::string targetId;
    int32_t target = 0;

    CustomUnlockConditionData conditionData() const { return CustomUnlockConditionData(type, targetId, target); }

    // Waits until the condition holds (or the token is cancelled); answers true.
    virtual engine::Task<bool> SubscribeTask(engine::CancellationToken token);
    virtual bool CheckUnlockCondition();
    engine::Task<bool> Run(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        RecordedStep::Fields(v);
        v.Field("useConfig", useConfig);
        v.Field("configId", configId);
        v.Field("subscribeProgress", subscribeProgress);
        v.Field("type", type);
        v.Field("targetId", targetId);
        v.Field("target", target);
    }
};

}  // namespace plyfold
