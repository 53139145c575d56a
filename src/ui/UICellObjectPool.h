#pragma once

#include "engine/rx/ObjectPool.h"
#include "engine/scene/Ref.h"
#include "ui/UICell.h"

namespace plyfold {

// Cells of one template kept for reuse: a rented cell is active, a returned one inactive. New
// cells are copies of the template without a parent; the container that rents them keeps them.
class UICellObjectPool : public engine::rx::ObjectPool<engine::Ref<UICell>> {
public:
    explicit UICellObjectPool(UICell* cellTemplate) : template_(cellTemplate) {}

protected:
    engine::Ref<UICell> CreateInstance() override;
    void OnBeforeRent(engine::Ref<UICell>& cell) override;
    void OnBeforeReturn(engine::Ref<UICell>& cell) override;
    bool IsAlive(const engine::Ref<UICell>& cell) const override { return cell.alive(); }

private:
    engine::Ref<UICell> template_;
};

}  // namespace plyfold
