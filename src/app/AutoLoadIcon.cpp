/*
 * Turns the icon key into a sprite name once at start; an empty key leaves the image as it was.
 */
#include "app/AutoLoadIcon.h"

#include "app/UIResourceManager.h"

namespace plyfold {

void AutoLoadIcon::Start() {
    if (!target) target = GetComponent<engine::Image>();
    if (iconKey.empty() || !target) return;
    auto* resources = UIResourceManager::Instance();
    auto sprite = resources ? resources->LoadIcon(iconKey) : nullptr;
    target->set_sprite(sprite ? sprite->name() : std::string());  // none clears it
}

}  // namespace plyfold
