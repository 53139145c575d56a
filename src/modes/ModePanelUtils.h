#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

#include <cctype>
#include <functional>
#include <string>
#include <utility>

namespace plyfold {

// Runs `action` on each click of `button` until `group` is disposed; a missing button binds
// nothing. The mode panels keep every binding in a group tied to their own life.
inline void BindClick(engine::Button* button, engine::rx::CompositeDisposable& group, std::function<void()> action) {
    if (!button) return;
    engine::Ref<engine::Button> ref(button);
    auto token = button->onClick.Add(std::move(action));
    group.Add(engine::rx::Disposable([ref, token] {
        if (ref) ref->onClick.Remove(token);
    }));
}

// Enumeration and object names as the panel analytics send them.
inline std::string LowerName(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace plyfold
