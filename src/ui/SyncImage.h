#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace plyfold {

// An image that hands its sprite to a second image whenever it changes, so both always show
// the same sprite.
class SyncImage : public engine::Image {
public:
    engine::Ref<engine::Image> otherImage;

    // Copies the sprite now (also done on every change and every enable).
    void Sync();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void Teardown() override;

private:
    uint64_t token_ = 0;
};

}  // namespace plyfold
