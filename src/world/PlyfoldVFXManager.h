#pragma once

#include "engine/assets/ObjectTemplate.h"
#include "foundation/Singleton.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace plyfold {

class ParticlePlayer;

// Plays the world's short particle effects: each effect's template comes from the content by
// id, its copies from the object pool, and a copy goes back to the pool once its particles have
// stopped.
class PlyfoldVFXManager : public Singleton<PlyfoldVFXManager> {
public:
    std::string habitatLevelUpEffect;
    std::string habitatEvolveUpEffect;
    std::string cleaningCompleteEffect;
    std::string powerupRewardEffect;
    std::string animalPokeEffect;
    std::string particleVfxFolder = "VFX/Particle/";
    // Where the timeline effects' templates are.
    static constexpr const char* kPlayableVfxFolder = "VFX/Playable/";
    // Seconds a stopped timeline effect stays out of its pool, so that what it started can end.
    static constexpr float kPlayableReleaseDelay = 10.0f;

    // Plays the effect at the position; a duration above 0 stops its emission after that many
    // seconds. None when the effect's template does not load.
    ParticlePlayer* AddParticleEffect(const std::string& effectId, const glm::vec3& position, float duration);
    // Plays the timeline effect at the position; a duration above 0 stops it after that many
    // seconds. Its copy goes back to the pool some seconds after the play stops.
    void AddPlayableffect(const std::string& effectId, const glm::vec3& position, float duration);
    void PreloadParticle(const std::string& id, int count);
    std::shared_ptr<engine::ObjectTemplate> LoadEffectTemplate(const std::string& assetId);

    template <class V>
    void Fields(V& v) {
        v.Field("habitatLevelUpEffect", habitatLevelUpEffect);
        v.Field("habitatEvolveUpEffect", habitatEvolveUpEffect);
        v.Field("cleaningCompleteEffect", cleaningCompleteEffect);
        v.Field("powerupRewardEffect", powerupRewardEffect);
        v.Field("animalPokeEffect", animalPokeEffect);
        v.Field("particleVfxFolder", particleVfxFolder);
    }

protected:
    void Start() override;
};

}  // namespace plyfold
