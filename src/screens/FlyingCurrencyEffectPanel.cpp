/*
 * Runs the reward flights: PlayAddCurrencyAnimation plays the sound and a confetti burst, then
 * gives each icon its own tween sequence that fades, grows and bends it to the end point.
 * SpawnIcon and ReleaseIcon make and take back the icons and have to agree on whether the object
 * pool is used. The sequences of one flight share a countdown, and whichever icon brings it to
 * zero runs the cleanup.
 */
#include "screens/FlyingCurrencyEffectPanel.h"

#include "app/ObjectPoolManager.h"
#include "app/audio/PlaySFX.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/EngineRandom.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace plyfold {

// Scans from the oldest start, so a finished burst is reused before a copy is made, and the chosen
// one moves to the back. That keeps the list in starting order. The result is null only when no
// burst is authored.
engine::ParticleSystem* FlyingCurrencyEffectPanel::NextConfetti() {
    engine::ParticleSystem* authored = confettiParticle.get();
    if (!authored) return nullptr;
    std::erase_if(confettiBursts_, [](const engine::Ref<engine::ParticleSystem>& burst) { return !burst; });
    if (std::none_of(confettiBursts_.begin(), confettiBursts_.end(),
                     [authored](const engine::Ref<engine::ParticleSystem>& burst) { return burst.get() == authored; }))
        confettiBursts_.insert(confettiBursts_.begin(), authored);
    // A burst still playing simulates in its own space and would jump with its emitter.
    for (size_t i = 0; i < confettiBursts_.size(); ++i) {
        // Taken as a plain pointer first, because the erase below destroys the reference it is
        // read from.
        engine::ParticleSystem* burst = confettiBursts_[i].get();
        if (burst->IsAlive()) continue;
        confettiBursts_.erase(confettiBursts_.begin() + static_cast<long>(i));
        confettiBursts_.push_back(burst);
        return burst;
    }
    engine::ParticleSystem* burst = nullptr;
    // The cap counts the authored burst too, so 4 leaves room for three copies.
    if (static_cast<int>(confettiBursts_.size()) < kMaxConfettiBursts) {
        engine::GameObject* copy = engine::Instantiate(authored->gameObject(), authored->transform().parent());
        burst = copy ? copy->GetComponent<engine::ParticleSystem>() : nullptr;
    }
    if (!burst) {
        // Every copy is busy: the burst that started first starts over here.
        burst = confettiBursts_.front().get();
        confettiBursts_.erase(confettiBursts_.begin());
        // Cleared before the caller moves it, so the old particles do not jump to the new place.
        burst->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    }
    confettiBursts_.push_back(burst);
    return burst;
}

void FlyingCurrencyEffectPanel::PlayConfettiEffect(glm::vec3 position) {
    engine::ParticleSystem* confetti = NextConfetti();
    if (!confetti) return;
    confetti->transform().set_position(position);
    confetti->Play();
}

int FlyingCurrencyEffectPanel::playingConfetti() const {
    return static_cast<int>(std::count_if(confettiBursts_.begin(), confettiBursts_.end(),
                                          [](const engine::Ref<engine::ParticleSystem>& burst) { return burst && burst->IsAlive(); }));
}

engine::GameObject* FlyingCurrencyEffectPanel::SpawnIcon() {
    engine::GameObject* icon = nullptr;
    if (engine::GameObject* original = currencyTemplate.get()) {
        if (ObjectPoolManager* pools = ObjectPoolManager::Instance())
            icon = pools->SpawnObject(original);
        else
            icon = engine::Instantiate(original);
    } else {
        // Without an authored icon the flight still runs (and pays) with a bare image.
        icon = engine::GameObject::Create("CurrencyIcon");
        icon->AddComponent<engine::RectTransform>();
        icon->AddComponent<engine::Image>();
    }
    if (icon) icon->transform().SetParent(&transform(), true);
    return icon;
}

void FlyingCurrencyEffectPanel::ReleaseIcon(engine::GameObject* icon) {
    if (!icon) return;
    // Same test as in SpawnIcon: a bare image never came from the pool and has to be destroyed.
    if (currencyTemplate)
        if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) {
            pools->ReleaseObject(icon);
            return;
        }
    engine::Destroy(icon);
}

void FlyingCurrencyEffectPanel::PlayAddCurrencyAnimation(glm::vec3 start, engine::Transform* endTrans,
                                                         const std::shared_ptr<engine::Sprite>& icon, const std::string& sfx,
                                                         int currencyCount, IconFinishAction iconFinishAction,
                                                         std::function<void()> cleanup) {
    if (PlaySFX* sound = playSFX.get()) sound->Play(sfx, true);
    PlayConfettiEffect(start);
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With a limit of 10, a count of 25 flies 10 icons and one of 3 flies 3.
    const int count = std::clamp(currencyCount, 0, std::max(0, maxCurrencyObjectCount));
    if (count == 0) {
        if (cleanup) cleanup();
        return;
    }
    // Without a target the icons bend out and return to the start.
    const glm::vec3 end = endTrans ? endTrans->position() : start;
    const double appear = std::max(0.0f, coinAppearDuration);
    const double move = std::max(0.0f, coinMoveDuration);
    // The fade-out is timed to end with the move: a move of 1.0 s and an appear time of 0.4 s
    // start it at 0.6 s. With a move shorter than the fade it starts at launch.
    const double fadeOutAt = std::max(0.0, move - appear);
    // Shared by the icons of this flight: the last one to go runs the end handler.
    auto remaining = std::make_shared<int>(count);
    engine::Ref<FlyingCurrencyEffectPanel> self(this);
    for (int j = 0; j < count; ++j) {
        engine::GameObject* object = SpawnIcon();
        if (!object) {
            // A failed icon still counts down, else the flight would never reach zero and the
            // cleanup would not run.
            if (--*remaining == 0 && cleanup) cleanup();
            continue;
        }
        engine::Ref<engine::GameObject> iconRef(object);
        engine::Transform& t = object->transform();
        t.set_position(start);
        t.set_localScale(glm::vec3(0.0f));
        engine::Image* image = object->GetComponentInChildren<engine::Image>(true);
        if (image) {
            image->set_color(engine::Color{1, 1, 1, 0});
            image->set_spriteAsset(icon);
        }
        object->SetActive(false);
        ++flying_;

        const glm::vec2 d = engine::EngineRandom::InsideUnitCircle();
        // Scaled to length 1, so the bend point lies on the circle and not inside it: (0.3, 0.4)
        // becomes (0.6, 0.8), an offset of (120, 160) at a size of 200. A draw at the centre has
        // no direction and uses (1, 0).
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        const glm::vec2 dir = length > 1e-6f ? d / length : glm::vec2(1, 0);
        std::vector<glm::vec3> waypoints = {start + glm::vec3(moveOffset.x, moveOffset.y, 0),
                                            start + glm::vec3(dir.x * randomCircleSize, dir.y * randomCircleSize, 0), end};

        // Icon j leaves j intervals after the first: at 0.2 s the fourth starts at 0.6 s. It stays
        // inactive until then.
        const double at = j * static_cast<double>(delayInterval);
        engine::Sequence sequence = engine::Tweens::CreateSequence();
        sequence.SetTarget(this);
        sequence.InsertCallback(at, [iconRef, start] {
            if (!iconRef) return;
            iconRef->SetActive(true);
            iconRef->transform().set_position(start);
            iconRef->transform().set_localScale(glm::vec3(0.0f));
        });
        if (image) sequence.Insert(at, engine::Tweens::Fade(*image, 1.0f, appear));
        sequence.Insert(at, engine::Tweens::Scale(t, 1.0f, appear));
        engine::Tween path = engine::Tweens::Path(t, waypoints, move, engine::PathType::CatmullRom, 10).SetEase(pathEase);
        path.OnComplete([iconFinishAction, count] {
            if (iconFinishAction) iconFinishAction(count);
        });
        sequence.Insert(at, path);
        if (image) sequence.Insert(at + fadeOutAt, engine::Tweens::Fade(*image, 0.0f, appear));
        auto finish = [self, iconRef, remaining, cleanup] {
            // The page may be gone by now; then its counter and the icon are left alone, but the
            // cleanup still runs.
            if (self) {
                --self->flying_;
                self->ReleaseIcon(iconRef.get());
            }
            if (--*remaining == 0 && cleanup) cleanup();
        };
        sequence.OnComplete(finish);
    }
}

}  // namespace plyfold
