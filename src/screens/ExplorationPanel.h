#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "ui/ViewPanel.h"

#include <memory>

namespace plyfold {

struct ExplorationAreaConfig;
struct ExplorationData;

// The exploration map: one button per area; a tap reports the area and its saved state (none
// before its first exploration).
class ExplorationPanel : public ViewPanel {
public:
    struct AreaClickArgs {
        const ExplorationAreaConfig* config = nullptr;
        std::shared_ptr<ExplorationData> data;
    };
    engine::rx::Observable<AreaClickArgs> AreaClickedAsObservable() const { return areaClicked_.AsObservable(); }
    void ClickArea(const ExplorationAreaConfig& config, std::shared_ptr<ExplorationData> data) {
        areaClicked_.OnNext({&config, std::move(data)});
    }
    // Redraws the areas from the save.
    void Refresh() override { ++refreshes_; }
    int refreshes() const { return refreshes_; }

private:
    engine::rx::Subject<AreaClickArgs> areaClicked_;
    int refreshes_ = 0;
};

}  // namespace plyfold
