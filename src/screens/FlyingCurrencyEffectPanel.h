#pragma once

#include "app/audio/PlaySFX.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "ui/ViewPanel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace plyfold {

// The page of the reward flights: small currency icons that appear at a start point, bend through
// a random point and land on the HUD, staggered; a confetti burst and a sound mark the start.
// One flight shows at most maxCurrencyObjectCount icons however large the amount.
class FlyingCurrencyEffectPanel : public ViewPanel {
public:
    // One flying icon (an object with an image); copies come from the object pool when the scene
    // has one, else they are made and destroyed here.
    engine::Ref<engine::GameObject> currencyTemplate;
    // The confetti burst, drawn on this page's canvas (a UIParticleSystem beside it). Bursts that
    // overlap, at other places, play on copies of it.
    engine::Ref<engine::ParticleSystem> confettiParticle;
    static constexpr int kMaxConfettiBursts = 4;
    engine::Ref<PlaySFX> playSFX;
    int maxCurrencyObjectCount = 10;
    float coinAppearDuration = 0.4f;
    float coinMoveDuration = 0.4f;
    float delayInterval = 0.2f;
    float randomCircleSize = 200;
    glm::vec2 moveOffset{0, 0};
    engine::Ease pathEase = engine::Ease::OutQuad;

    // Runs as each icon lands, with the number of icons flying.
    using IconFinishAction = std::function<void(int)>;

    // Flies min(maxCurrencyObjectCount, currencyCount) icons from `start` to where `endTrans` is
    // when the flight starts; `cleanup` runs once after the last icon has gone (at once for none).
    void PlayAddCurrencyAnimation(glm::vec3 start, engine::Transform* endTrans, const std::shared_ptr<engine::Sprite>& icon,
                                  const std::string& sfx, int currencyCount, IconFinishAction iconFinishAction,
                                  std::function<void()> cleanup);
    // A confetti burst at a position in the page's space (a world position of a UI transform).
    void PlayConfettiEffect(glm::vec3 position);
    // The bursts playing now; tests read it.
    int playingConfetti() const;
    // Icons in the air now; tests read it.
    int flyingIcons() const { return flying_; }

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("currencyTemplate", currencyTemplate);
        v.Field("confettiParticle", confettiParticle);
        v.Field("playSFX", playSFX);
        v.Field("maxCurrencyObjectCount", maxCurrencyObjectCount);
        v.Field("coinAppearDuration", coinAppearDuration);
        v.Field("coinMoveDuration", coinMoveDuration);
        v.Field("delayInterval", delayInterval);
        v.Field("randomCircleSize", randomCircleSize);
        v.Field("moveOffsetX", moveOffset.x);
        v.Field("moveOffsetY", moveOffset.y);
        v.Field("pathEase", pathEase);
    }

private:
    // A burst free to play: the authored one, a copy of it, or at the cap the one that started first.
    engine::ParticleSystem* NextConfetti();
    engine::GameObject* SpawnIcon();
    void ReleaseIcon(engine::GameObject* icon);

    int flying_ = 0;
    // The authored burst and its copies, the one started longest ago first.
    std::vector<engine::Ref<engine::ParticleSystem>> confettiBursts_;
};

}  // namespace plyfold
