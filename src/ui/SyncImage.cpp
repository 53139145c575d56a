#include "ui/SyncImage.h"

namespace plyfold {

void SyncImage::OnCreated() {
    Image::OnCreated();
    token_ = onChanged.Add([this] { Sync(); });
}

void SyncImage::OnEnabled() {
    Sync();
    Image::OnEnabled();
}

void SyncImage::Teardown() {
    if (token_) onChanged.Remove(token_);
    Image::Teardown();
}

void SyncImage::Sync() {
    engine::Image* other = otherImage.get();
    if (!other || other == this) return;
    if (spriteAsset()) {
        if (other->spriteAsset() != spriteAsset()) other->set_spriteAsset(spriteAsset());
    } else if (other->sprite() != sprite()) {
        other->set_sprite(sprite());
    }
}

}  // namespace plyfold
