#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "ui/ViewPanel.h"

#include <string>

namespace plyfold {

struct PlyfoldAnimalConfig;

// The detail page of one animal kind: its name and icon, and the buttons by ButtonIndex. The
// page reports which button was pressed for which kind; the popup layer acts.
class CreatureDetailPopupPanel : public ViewPanel {
public:
    enum class ButtonIndex : int { Main = 0, Activate = 1, Deactivate = 2, Locate = 3, Info = 4, Locked = 5 };
    struct DetailButtonArgs {
        const PlyfoldAnimalConfig* config = nullptr;
        ButtonIndex index = ButtonIndex::Main;
    };

    CreatureDetailPopupPanel();

    void Setup(const PlyfoldAnimalConfig& config);
    engine::rx::Observable<DetailButtonArgs> ClickDetailButtonAsObservable() const {
        return clickDetailButton_.AsObservable();
    }
    // Image 0, where the upgrade confetti starts.
    engine::Image* icon() { return GetImage(0); }
    const std::string& configId() const { return configId_; }
    int setupCount() const { return setupCount_; }

private:
    engine::rx::Subject<DetailButtonArgs> clickDetailButton_;
    std::string configId_;
    int setupCount_ = 0;
};

}  // namespace plyfold
