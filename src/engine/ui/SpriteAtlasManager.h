#pragma once

#include "engine/core/Event.h"
#include "engine/ui/SpriteAtlas.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// Late binding of sprite atlases: UI content that names an atlas by tag asks the game for it
// (atlasRequested, with a callback taking the atlas or none), and is told of atlases as they
// are bound (atlasRegistered).
class SpriteAtlasManager {
public:
    using AtlasCallback = std::function<void(std::shared_ptr<SpriteAtlas>)>;

    static Event<const std::string&, const AtlasCallback&>& atlasRequested();
    static Event<const std::shared_ptr<SpriteAtlas>&>& atlasRegistered();

    // Asks for the atlas of the tag; the callback gets none when nobody answers.
    static void RequestAtlas(const std::string& tag, const AtlasCallback& callback);
    static void Register(const std::shared_ptr<SpriteAtlas>& atlas);
};

}  // namespace engine
