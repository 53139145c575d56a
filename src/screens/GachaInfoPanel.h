#pragma once

#include "ui/ViewPanel.h"

#include <string>

namespace plyfold {

struct ExplorationAreaConfig;
struct ShopPackageConfig;

// The odds page: what a shop package, an exploration area's loot or a scratch ticket can give.
class GachaInfoPanel : public ViewPanel {
public:
    void Setup(const ShopPackageConfig& package);
    void Setup(const ExplorationAreaConfig& area);
    // The record whose odds are shown.
    const std::string& sourceId() const { return sourceId_; }

private:
    std::string sourceId_;
};

}  // namespace plyfold
