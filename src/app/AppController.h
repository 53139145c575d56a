#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// Follows the application's lifecycle (pause, resume, quit, low memory) and tells the game.
class AppController : public Singleton<AppController> {
public:
    // True from the start of quitting; never cleared.
    static inline bool ApplicationQuiting = false;
};

}  // namespace plyfold
