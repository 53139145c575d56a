#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <string>

namespace plyfold {

// A stand-alone on/off toggle drawn as a slider: a click flips it, the handle slides across in
// about 0.1 s, then shows the on or off sprite. The button is off while the handle moves, so a
// second click in that time is impossible. It publishes nothing; its state is `isOn`.
class Switch : public engine::Component {
public:
    engine::Ref<engine::Image> switchHandle;
    std::string switchOn;
    std::string switchOff;
    bool isOn = false;

    void OnClickSwitchButton();
    engine::Button* button() const { return button_.get(); }
    engine::Slider* slider() const { return slider_.get(); }

    template <class V>
    void Fields(V& v) {
        v.Field("switchHandle", switchHandle);
        v.Field("switchOn", switchOn);
        v.Field("switchOff", switchOff);
        v.Field("isOn", isOn);
    }

protected:
    // Takes the own button and the slider of the first child.
    void Start() override;
    void Teardown() override;

private:
    engine::Routine Slide();

    engine::Ref<engine::Button> button_;
    engine::Ref<engine::Slider> slider_;
    uint64_t clickToken_ = 0;
};

}  // namespace plyfold
