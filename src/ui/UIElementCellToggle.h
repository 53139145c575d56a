#pragma once

#include "engine/core/Event.h"
#include "engine/rx/Observable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace plyfold {

class UIElementCell;

// An on/off control made of one button and one switch slot of an element cell: the button
// steps the switch, index 0 is off and any higher index on.
class UIElementCellToggle : public engine::Component {
public:
    engine::Ref<engine::Text> ToggleNameText;
    engine::Ref<UIElementCell> cell;
    int toggleButtonIdx = 0;
    int toggleSwitchIdx = 0;

    engine::rx::Observable<bool> onValueChange() const;
    bool IsOn() const;
    void SetValue(bool on);

    template <class V>
    void Fields(V& v) {
        v.Field("ToggleNameText", ToggleNameText);
        v.Field("cell", cell);
        v.Field("toggleButtonIdx", toggleButtonIdx);
        v.Field("toggleSwitchIdx", toggleSwitchIdx);
    }

protected:
    void Start() override;
    void Teardown() override;

private:
    engine::Ref<engine::Button> listened_;
    engine::Event<>::Token token_ = 0;
};

}  // namespace plyfold
