#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "ui/ViewPanel.h"

#include <string>

namespace plyfold {

struct PlyfoldAnimalConfig;

// The page after an animal was made: the kind, a message and a button (0) to make one more.
class AnimalSpawnedPopupPanel : public ViewPanel {
public:
    AnimalSpawnedPopupPanel();

    void Setup(const PlyfoldAnimalConfig& config, const std::string& messageKey);
    engine::rx::Observable<const PlyfoldAnimalConfig*> CreateButtonAsObservable() const {
        return createButton_.AsObservable();
    }
    const std::string& configId() const { return configId_; }

private:
    engine::rx::Subject<const PlyfoldAnimalConfig*> createButton_;
    std::string configId_;
};

}  // namespace plyfold
