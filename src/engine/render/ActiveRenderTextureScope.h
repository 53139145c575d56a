#pragma once

#include "engine/render/RenderTexture.h"

namespace engine {

// Makes a render texture the active target and puts the previous one back when it goes.
class ActiveRenderTextureScope {
public:
    explicit ActiveRenderTextureScope(RenderTexture* target) : previous_(RenderTexture::active()) {
        RenderTexture::set_active(target);
    }
    ~ActiveRenderTextureScope() { RenderTexture::set_active(previous_); }
    ActiveRenderTextureScope(const ActiveRenderTextureScope&) = delete;
    ActiveRenderTextureScope& operator=(const ActiveRenderTextureScope&) = delete;

private:
    RenderTexture* previous_;
};

}  // namespace engine
