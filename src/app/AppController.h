#pragma once

#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "foundation/Singleton.h"

namespace plyfold {

// Follows the application's lifecycle and tells the game: a pause and the quit write the save and
// its backup, a low-memory notice reclaims memory and is reported; other subsystems subscribe to
// the pause and quit streams instead of listening to the platform. It also opens the outside
// pages: the store page of the app and the terms, privacy and support pages of the application
// configuration. The host maps the window's close, SIGINT and SIGTERM to the same quit.
class AppController : public Singleton<AppController> {
public:
    // True from the start of quitting; never cleared.
    static inline bool ApplicationQuiting = false;

    // True on pause, false on resume.
    engine::rx::Subject<bool> ApplicationPause;
    // Once, when the application quits.
    engine::rx::Subject<engine::rx::Unit> ApplicationQuit;
    int lowMemoryCount = 0;

    void RedirectToStore();
    void ShowAppReviewPage() { RedirectToStore(); }
    void ShowTOSPage();
    void ShowPrivacyPolicyPage();
    void ShowSupportPage();

    // What the platform's low-memory notice does.
    void OnLowMemory();

protected:
    void OnCreated() override;
    void Teardown() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    int lowMemoryToken_ = 0;
};

}  // namespace plyfold
