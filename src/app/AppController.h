#pragma once

#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "foundation/Singleton.h"

namespace plyfold {

// Follows the application's lifecycle (pause, resume, quit, low memory) and tells the game.
// The full version also writes the save and its backup on pause and quit, counts low-memory
// notices and opens the store and the outside pages.
class AppController : public Singleton<AppController> {
public:
    // True from the start of quitting; never cleared.
    static inline bool ApplicationQuiting = false;

    // True when the application is suspended, false when it resumes.
    engine::rx::Subject<bool> ApplicationPause;
    // Raised once when the application quits.
    engine::rx::Subject<engine::rx::Unit> ApplicationQuit;

protected:
    void OnApplicationPause(bool paused) override { ApplicationPause.OnNext(paused); }
    void OnApplicationQuit() override { ApplicationQuit.OnNext(engine::rx::Unit{}); }
};

}  // namespace plyfold
