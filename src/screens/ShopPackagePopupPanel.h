#pragma once

#include "ui/ViewPanel.h"

#include <string>

namespace plyfold {

struct ShopPackageConfig;

// The detail page of one shop package: its icon, name and price. Button 0 buys, button 1
// restores earlier store purchases.
class ShopPackagePopupPanel : public ViewPanel {
public:
    static constexpr int kBuyButton = 0;
    static constexpr int kRestoreButton = 1;

    void Setup(const ShopPackageConfig& config);
    const std::string& packageId() const { return packageId_; }

private:
    std::string packageId_;
};

}  // namespace plyfold
