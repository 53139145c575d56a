#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "foundation/Singleton.h"
#include "tutorial/TutorialCheckpoint.h"
#include "tutorial/TutorialDataCollection.h"

#include <set>
#include <string>

namespace plyfold {

// The completion queries of the tutorials over the saved list of finished checkpoints.
// Stub: the full version adds the tutorials themselves, the checkpoint enumeration, passing a
// checkpoint that may be skipped and the completion subject.
class TutorialManager : public Singleton<TutorialManager> {
public:
    // A start-up step: hearts wait until the player has evolved the first habitat, so that the
    // tutorial can introduce them. Pauses the heart generator now, or as soon as it is made, and
    // lets it run again once that checkpoint is finished.
    void Initialize();

    // The save section, read through the save manager at every access.
    static TutorialDataCollection& tutorialData();

    // Whether the checkpoint of that name is in the saved list of finished tutorials; a checkpoint
    // with no registered tutorial counts as finished, and a name that is no checkpoint as not.
    bool IsTutorialCompletedOrPassed(const std::string& checkpointName) const;
    // The checkpoint names as they are appended to the saved list of finished tutorials.
    engine::rx::Observable<std::string> OnAddTutorialFinishedDataAsObservable() const;
    // Whether a tutorial is being played; none is until the tutorials themselves exist.
    bool IsRunning() const { return false; }

    // The checkpoints that have a tutorial; the tutorials themselves come with the runner, so
    // until then only tests register checkpoints here.
    std::set<TutorialCheckpoint> tutorialLookup;
    bool IsTutorialExist(TutorialCheckpoint key) const { return tutorialLookup.contains(key); }

protected:
    void Teardown() override;

private:
    void PauseHearts(bool pause);

    engine::rx::CompositeDisposable disposables_;
};

}  // namespace plyfold
