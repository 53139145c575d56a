#pragma once

#include "engine/core/Event.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Ref.h"
#include "ui/UICell.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Button;
}

namespace plyfold {

class ButtonUICellContainer;

// A cell whose buttons report their clicks, with the button's index, to the container that set
// the cell up. Pages put the subscriptions they make for one showing of the cell into
// Disposable(); every new set-up ends them.
class ButtonUICell : public UICell {
public:
    std::vector<engine::Ref<engine::Button>> buttons;

    void Initialize(UICellContainer* container, int index) override;
    void Reset() override;
    virtual void InitButtons(UICellContainer* container, int index);
    virtual void OnCellButtonClicked(int buttonIndex);
    virtual void SetButtonsEnable(bool enable);

    engine::rx::CompositeDisposable& Disposable();
    void SetDisposable(std::unique_ptr<engine::rx::CompositeDisposable> group) { disposable_ = std::move(group); }
    // The button at that index; an index outside the list is the caller's error (throws).
    engine::Button* GetButton(int idx) const;

    ButtonUICellContainer* cellContainer() const { return cellContainer_.get(); }
    int cellIndex() const { return cellIndex_; }

    template <class V>
    void Fields(V& v) {
        v.Field("buttons", buttons);
    }

protected:
    void Teardown() override;
    void DropDisposable();

private:
    void RemoveButtonListeners();

    std::unique_ptr<engine::rx::CompositeDisposable> disposable_;
    engine::Ref<ButtonUICellContainer> cellContainer_;
    int cellIndex_ = 0;
    // The click listeners this cell added, so that a new set-up replaces them instead of adding more.
    std::vector<std::pair<engine::Ref<engine::Button>, engine::Event<>::Token>> listeners_;
};

}  // namespace plyfold
