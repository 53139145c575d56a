/*
 * Keeps a facility's numbered trigger points and the list of its current users. The points come
 * from the names of the objects in its hierarchy, and lookups see only what the last
 * BuildTriggerLookup found, so it has to run before GetTrigger and again after points change.
 */
#include "animals/interaction/PlyfoldInteractable.h"

#include "animals/interaction/PlyfoldInteractableUser.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <charconv>
#include <functional>

namespace plyfold {

void PlyfoldInteractable::BuildTriggerLookup() {
    triggerIndexLookup_.clear();
    std::function<void(engine::Transform&)> visit = [&](engine::Transform& t) {
        std::string rest = t.gameObject()->name();
        if (auto at = rest.find("trigger"); at != std::string::npos) {
            // What is left of the name must be a whole number: "trigger2" gives 2, while
            // "trigger", "trigger_2" and "trigger2a" all give 0, as does a number too large for an
            // int.
            rest.erase(at, 7);
            int index = 0;
            auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
            if (ec != std::errc() || ptr != rest.data() + rest.size()) index = 0;
            // Two points of one index are an authoring slip: the first one keeps the index.
            triggerIndexLookup_.emplace(index, &t);
        }
        // Parents are visited before their children, which decides who comes first when two points
        // share an index.
        for (engine::Transform* child : t.children()) visit(*child);
    };
    visit(transform());
    if (triggerIndexLookup_.empty())
        engine::Log::Error("Interactable " + gameObject()->name() + " contains no trigger points");
}

engine::Transform* PlyfoldInteractable::GetTrigger(int index) const {
    auto it = triggerIndexLookup_.find(index);
    return it == triggerIndexLookup_.end() ? nullptr : it->second;
}

bool PlyfoldInteractable::HasUser(const PlyfoldInteractableUser* user) const {
    return std::any_of(users.begin(), users.end(), [&](const auto& u) { return u.get() == user; });
}

void PlyfoldInteractable::AddUser(PlyfoldInteractableUser* user, const PlyfoldInteractionData* data) {
    // A refused user is dropped without any report; HasUser tells whether the user was taken.
    if (IsAvailable(user, data)) users.emplace_back(user);
}

void PlyfoldInteractable::RemoveUser(PlyfoldInteractableUser* user) {
    // Users whose objects are gone leave with the first removal after.
    std::erase_if(users, [](const auto& u) { return !u; });
    // Only the first matching entry is erased, and a user not in the list is ignored.
    auto it = std::find_if(users.begin(), users.end(), [&](const auto& u) { return u.get() == user; });
    if (it != users.end()) users.erase(it);
}

}  // namespace plyfold
