#include "ui/Switch.h"

#include "engine/core/Time.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace plyfold {

void Switch::Start() {
    button_ = GetComponent<engine::Button>();
    if (button_) clickToken_ = button_->onClick.Add([this] { OnClickSwitchButton(); });
    if (transform().childCount() > 0) slider_ = transform().GetChild(0)->gameObject()->GetComponent<engine::Slider>();
}

void Switch::Teardown() {
    // The button may outlive the toggle; its click must not reach a destroyed one.
    if (button_ && clickToken_) button_->onClick.Remove(clickToken_);
}

void Switch::OnClickSwitchButton() {
    isOn = !isOn;
    if (button_) button_->set_enabled(false);
    StartRoutine(Slide());
}

engine::Routine Switch::Slide() {
    float end = isOn ? 1.0f : 0.0f;
    const std::string& sprite = isOn ? switchOn : switchOff;
    while (slider_ && slider_->value() != end) {
        float step = 10.0f * static_cast<float>(engine::Time::deltaTime());
        // The slider keeps the value inside its range, so it lands on the end exactly.
        slider_->set_value(slider_->value() + (end > 0 ? step : -step));
        co_yield nullptr;
    }
    if (switchHandle) switchHandle->set_sprite(sprite);
    co_yield engine::WaitForEndOfFrame{};
    if (button_) button_->set_enabled(true);
}

}  // namespace plyfold
