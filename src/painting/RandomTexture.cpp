/*
 * Picks one texture at random when the component starts and makes it the main texture of the
 * target's material; without a renderer, material or textures nothing changes.
 */
#include "painting/RandomTexture.h"

#include "engine/assets/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/RandomUtil.h"

namespace plyfold {

void RandomTexture::Start() {
    engine::Renderer* renderer = target.get();
    if (!renderer || textures.empty() || !renderer->material()) return;
    auto picked = RandomUtil::GetRandomElement(textures);
    if (picked) renderer->material()->set_mainTexture(picked);
}

}  // namespace plyfold
