#pragma once

#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace plyfold {

class PlyfoldDeco;

// Keeps a decoration's animations off until the decoration is activated, so a copy being added
// stays still until it is confirmed.
class PlyfoldDecoEffect : public engine::Component {
public:
    PlyfoldDeco* deco() const { return deco_.get(); }

    template <class V>
    void Fields(V&) {}

protected:
    void OnCreated() override;
    void Teardown() override;

private:
    void SetAnimatorsEnabled(bool enabled);

    engine::Ref<PlyfoldDeco> deco_;
    engine::rx::Disposable activated_;
};

}  // namespace plyfold
