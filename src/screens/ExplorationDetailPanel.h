#pragma once

#include "engine/rx/Subject.h"
#include "ui/ViewPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace plyfold {

struct ExplorationAreaConfig;
struct ExplorationData;
struct ExplorationOptionConfig;
struct PlyfoldAnimalInstanceData;

// One exploration area: its rewards, its options (tiers) and the animals chosen to send. The
// page reports a tap on the reward details and the start of an exploration.
class ExplorationDetailPanel : public ViewPanel {
public:
    struct StartArgs {
        const ExplorationAreaConfig* area = nullptr;
        const ExplorationOptionConfig* option = nullptr;
        std::vector<std::shared_ptr<PlyfoldAnimalInstanceData>> animals;
    };
    engine::rx::Subject<const ExplorationAreaConfig*> OnClickAreaRewardDetail;
    engine::rx::Subject<StartArgs> OnStartExploration;

    void Setup(const ExplorationAreaConfig& config, std::shared_ptr<ExplorationData> data);
    const std::string& areaId() const { return areaId_; }
    const std::shared_ptr<ExplorationData>& data() const { return data_; }
    int setupCount() const { return setupCount_; }

private:
    std::string areaId_;
    std::shared_ptr<ExplorationData> data_;
    int setupCount_ = 0;
};

}  // namespace plyfold
