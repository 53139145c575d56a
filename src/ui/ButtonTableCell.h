#pragma once

#include "engine/core/Event.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Ref.h"
#include "ui/UITableCell.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Button;
}

namespace plyfold {

// A table cell whose buttons raise (row, button index). Pages put the subscriptions of one
// showing into Disposable(); the next set-up for a row ends them.
class ButtonTableCell : public UITableCell {
public:
    engine::Event<int, int> onButtonClick;
    std::vector<engine::Ref<engine::Button>> buttons;

    void Initialize() override;
    void Setup(ITableViewDataSource* source) override;
    void Reset() override;
    virtual void InitButtons();
    virtual void OnCellButtonClicked(int buttonIndex);
    virtual void SetButtonsEnable(bool enable);

    engine::rx::CompositeDisposable& Disposable();
    // The button at that index; an index outside the list is the caller's error (throws).
    engine::Button* GetButton(int idx) const;

    template <class V>
    void Fields(V& v) {
        TableViewCell::Fields(v);
        v.Field("buttons", buttons);
    }

protected:
    void Teardown() override;
    void DropDisposable();

private:
    std::unique_ptr<engine::rx::CompositeDisposable> disposable_;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::Event<>::Token>> listeners_;
};

}  // namespace plyfold
