/*
 * UI code asks for an atlas through one event and learns of bound ones through the other; both are
 * function-local statics, so they exist from their first use in whatever order code starts up.
 */
#include "engine/ui/SpriteAtlasManager.h"

namespace engine {

Event<const std::string&, const SpriteAtlasManager::AtlasCallback&>& SpriteAtlasManager::atlasRequested() {
    static Event<const std::string&, const AtlasCallback&> event;
    return event;
}

Event<const std::shared_ptr<SpriteAtlas>&>& SpriteAtlasManager::atlasRegistered() {
    static Event<const std::shared_ptr<SpriteAtlas>&> event;
    return event;
}

void SpriteAtlasManager::RequestAtlas(const std::string& tag, const AtlasCallback& callback) {
    if (atlasRequested().Empty()) {
        if (callback) callback(nullptr);
        return;
    }
    // From here the handlers own the answer: nothing in this method calls the callback.
    atlasRequested().Raise(tag, callback);
}

void SpriteAtlasManager::Register(const std::shared_ptr<SpriteAtlas>& atlas) { atlasRegistered().Raise(atlas); }

}  // namespace engine
