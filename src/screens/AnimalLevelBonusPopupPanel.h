#pragma once

#include "ui/ViewPanel.h"

#include <memory>
#include <string>

namespace plyfold {

struct PlyfoldAnimalConfig;
struct PlyfoldAnimalData;

// The level bonuses of an owned animal kind: what each level of the kind adds.
class AnimalLevelBonusPopupPanel : public ViewPanel {
public:
    void SetupData(const std::shared_ptr<PlyfoldAnimalData>& data, const PlyfoldAnimalConfig& config);
    const std::string& configId() const { return configId_; }

private:
    std::string configId_;
};

}  // namespace plyfold
