#pragma once

#include "app/audio/PlayBGM.h"
#include "engine/render/Material.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Color.h"
#include "world/ParticlePlayer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plyfold {

// The live effect of a weather: fades materials and overlays in when it is enabled and back out
// when it is disabled, then destroys its object; runs its particles and its music meanwhile.
//
// Materials and overlays are shared: the rain of one weather and the rain that follows it darken
// the same material. So every interpolation claims its target (the material's property, or the
// overlay), and a newer interpolation of the same target ends the older one, whichever effect
// owns it: an outgoing fade-back never undoes an incoming fade-in.
class WeatherEffect : public engine::Component {
public:
    std::vector<engine::Ref<ParticlePlayer>> particleList;
    engine::Ref<PlayBGM> bgm;
    // The longest registered fade-back, seconds.
    float maxUnloadDuration = 0;

    ~WeatherEffect() override;

    // At 0 or more, the duration of every fade-back; below 0 each fade-back takes its fade-in's.
    virtual float FixedUnloadDuration() const { return 5.0f; }

    // Interpolates over `duration` seconds, frame by frame. With addToUnloadList, the unload
    // fades the target back from where it is then to `from`.
    void LerpFloat(const std::shared_ptr<engine::Material>& material, const std::string& property, float from, float to,
                   float duration, bool addToUnloadList);
    void LerpColor(const std::shared_ptr<engine::Material>& material, const std::string& property,
                   const engine::Color& from, const engine::Color& to, float duration, bool addToUnloadList);
    // Through a getter and setter (an interface image); `target` names what they change.
    void LerpColor(const void* target, std::function<engine::Color()> getter,
                   std::function<void(const engine::Color&)> setter, const engine::Color& from, const engine::Color& to,
                   float duration, bool addToUnloadList);

    // The fade-backs waiting for the unload.
    size_t UnloadActionCount() const { return unloadActions.size(); }

    template <class V>
    void Fields(V& v) {
        v.Field("particleList", particleList);
        v.Field("bgm", bgm);
    }

protected:
    // The effect's own fade-ins.
    virtual void StartEffect() {}
    // Fades back, stops the particles and the music, and destroys the object after the longest
    // fade-back.
    virtual void Unload();

    void OnEnabled() override;
    void OnDisabled() override;
    void Teardown() override;

private:
    using Key = std::pair<const void*, std::string>;
    using Handle = std::shared_ptr<engine::rx::Disposable>;

    // Starts an interpolation of the target in the running group, ending any other one of it.
    void Run(const Key& key, const std::function<engine::rx::Disposable()>& start);
    void AddUnloadAction(float ownDuration, std::function<void(float duration)> fadeBack);
    // The interpolation that last claimed each target.
    static std::map<Key, std::weak_ptr<engine::rx::Disposable>>& Claims();

    std::unique_ptr<engine::rx::CompositeDisposable> disposable;
    std::vector<std::function<void()>> unloadActions;
    // The handles of this effect's interpolations, so that their claims can be dropped.
    std::vector<std::pair<Key, Handle>> handles_;
    engine::rx::CompositeDisposable unloadTimer_;
};

}  // namespace plyfold
