#pragma once

#include "engine/rx/ObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace plyfold {

// Copies of one scene object kept for reuse, for lists of plain objects; a rented copy is
// active, a returned one inactive.
class TemplateObjectPool : public engine::rx::ObjectPool<engine::Ref<engine::GameObject>> {
public:
    explicit TemplateObjectPool(engine::GameObject* objectTemplate) : template_(objectTemplate) {}

protected:
    engine::Ref<engine::GameObject> CreateInstance() override;
    void OnBeforeRent(engine::Ref<engine::GameObject>& go) override { go->SetActive(true); }
    void OnBeforeReturn(engine::Ref<engine::GameObject>& go) override { go->SetActive(false); }
    bool IsAlive(const engine::Ref<engine::GameObject>& go) const override { return go.alive(); }

private:
    engine::Ref<engine::GameObject> template_;
};

}  // namespace plyfold
