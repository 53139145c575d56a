#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

// An on/off control: a click flips isOn and raises onValueChanged with the new value; its
// checkmark graphic shows only while on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void set_isOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    Graphic* graphic() const { return graphic_.get(); }
    void set_graphic(Graphic* g);

    Event<bool> onValueChanged;

    void OnPointerClick(PointerEventData& e) override;

    template <class V>
    void Fields(V& v) {
        v.Field("isOn", isOn_);
    }

protected:
    void OnEnabled() override;

private:
    void Show();

    bool isOn_ = true;
    Ref<Graphic> graphic_;
};

}  // namespace engine
