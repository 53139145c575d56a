#pragma once

#include "animals/behaviour/PlyfoldTrigger.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace plyfold {

class PlaySFX;
class PlyfoldBehaviour;
class PlyfoldFsmController;
struct PlyfoldBehaviourData;
struct PlyfoldBehaviourSettings;

// The base of the action that runs one state of an animal's behaviour: it plays the animal's
// clips by name and an optional state sound, and owns the subscriptions and the cancellation
// source that end when its state is left.
class PlyfoldStateAction : public engine::Component {
public:
    std::vector<std::string> anims;  // clip names this action plays; Init keeps those the model has
    bool isRunning = false;
    PlyfoldFsmController* fsmController = nullptr;  // set by the controller before Init

    template <class V>
    void Fields(V& v) {
        v.Field("anims", anims);
    }

    virtual void Init();
    virtual void OnEnter();
    virtual void OnUpdate() {}
    virtual void OnExit();
    virtual void Cleanup();
    virtual void StartAction() {}
    void PlayAnimaton(const std::string& animName);
    virtual engine::Task<void> PlayAnimatonAsync(std::string animName);
    virtual std::string GetRandomAnim();

    PlyfoldBehaviour* behaviour() const;
    PlyfoldBehaviourData& behaviourData() const;
    const PlyfoldBehaviourSettings& behaviourSettings() const;
    engine::rx::CompositeDisposable& disposables();
    engine::CancellationToken cancellationToken() const { return cts_->Token(); }
    PlaySFX* playSFX() const { return playSFX_.get(); }

protected:
    void Fire(PlyfoldTrigger trigger) const;
    void Teardown() override;
    // The behaviour's object name, for log lines.
    std::string ObjectName() const;

private:
    std::unique_ptr<engine::rx::CompositeDisposable> disposables_;
    std::unique_ptr<engine::CancellationTokenSource> cts_ = std::make_unique<engine::CancellationTokenSource>();
    engine::Ref<PlaySFX> playSFX_;
    engine::Ref<PlyfoldBehaviour> owner_;
};

}  // namespace plyfold
