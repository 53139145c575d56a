#pragma once

#include <utility>

namespace engine {
class GameObject;
}

namespace plyfold {

class DaubPaintableTexture;

// Lookups on paintable models that the close-up modes share.
class PlyfoldPaintHelper {
public:
    // The first front (group 0) and first back (group 1) paint texture on the object itself;
    // either is none when absent.
    static std::pair<DaubPaintableTexture*, DaubPaintableTexture*> GetPaintableTextures(const engine::GameObject* object);
};

}  // namespace plyfold
