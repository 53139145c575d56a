/*
 * Builds a map area and takes it from folded to open. At creation the box gathers its parts, from
 * its fields or from a model's named nodes, then follows the saved quality level, finds its
 * collider and landmark and connects the sounds of its fold clips. SetLocked puts the area
 * straight into a state, while PlayBoxAnim reaches the open state over time as a coroutine. Parts
 * may be absent, so the steps test a part before they use it.
 */
#include "world/PlyfoldBox.h"

#include "animals/events/PlyfoldAnimSfxPlayer.h"
#include "app/GameQuantityLevelAttribute.h"
#include "data/GameSaveManager.h"
#include "world/WorldContent.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/anim/Animator.h"
#include "engine/model/Model.h"
#include "painting/FadeMaterial.h"
#include "world/FoldClips.h"
#include "world/ModelMarkerDataHolder.h"
#include "world/PlyfoldLandmark.h"
#include "world/PlyfoldPropsLoader.h"

namespace plyfold {

namespace {
// Searches depth first, starting with the root itself, and gives the first match or null. When two
// nodes share a name, the one under the earlier child wins.
engine::GameObject* FindNode(engine::Transform& root, const std::string& name) {
    if (root.gameObject()->name() == name) return root.gameObject();
    for (engine::Transform* child : root.children())
        if (auto* found = FindNode(*child, name)) return found;
    return nullptr;
}
}  // namespace

// Fills only the parts that are still unset, so a node assigned through the fields wins over the
// model's own. When the model cannot be loaded or copied, the parts stay as they were.
void PlyfoldBox::BuildFromModel() {
    auto asset = std::dynamic_pointer_cast<engine::Model>(WorldContent::LoadAsset(model));
    if (!asset) {
        engine::Log::Error("[PlyfoldBox] No box model at " + model);
        return;
    }
    engine::GameObject* copy = asset->Instantiate(&transform());
    if (!copy) return;
    engine::Transform& root = copy->transform();
    // The model's root says where the area lies; the box carries it, as a template would, so that
    // the area's position is the box's own.
    transform().set_localPosition(transform().localPosition() + root.localPosition());
    // The offset now sits on the box. Left here as well it would count twice: a root at x = 10
    // would end up at 20 under a box that began at 0.
    root.set_localPosition(glm::vec3(0.0f));
    if (!boxAnim) boxAnim = FindNode(root, "box_anim");
    if (!boxBoundary) boxBoundary = FindNode(root, "boundary");
    if (!sea) sea = FindNode(root, "sea");
    if (engine::GameObject* marks = FindNode(root, "landmark")) {
        if (!marks->GetComponent<ModelMarkerDataHolder>()) marks->AddComponent<ModelMarkerDataHolder>();
        if (!marks->GetComponent<PlyfoldLandmark>()) marks->AddComponent<PlyfoldLandmark>();
        // The marker is looked for below "landmark" only; without one, the landmark node itself
        // serves as the point.
        if (!animalCreatePoint) animalCreatePoint = FindNode(marks->transform(), "animal_create_point");
        if (!animalCreatePoint) animalCreatePoint = marks;
    }
    FoldClips::Initialize(*copy);
}

// Tries boxAnim first, then an animator above it. With neither it still gives boxAnim, so null
// means that there is no boxAnim.
engine::GameObject* PlyfoldBox::FoldHost() const {
    if (!boxAnim) return nullptr;
    if (FoldClips::AnimatorOf(*boxAnim)) return boxAnim.get();
    auto* above = boxAnim->GetComponentInParent<engine::Animator>(true);
    return above ? above->gameObject() : boxAnim.get();
}

// The model is built first because the later steps look up the sea, the landmark and the animator
// among its nodes.
void PlyfoldBox::OnCreated() {
    if (!model.empty()) BuildFromModel();
    // The level in force arrives at once, before the sea is known, and so leaves it as authored.
    if (GameSaveManager::Exists() && GameSaveManager::Instance().gameSave)
        qualitySubscription_ = GameSaveManager::Instance().gameSave->commonSettingData.gameQualityLevel.Subscribe(
            [this](int32_t level) { OnQualityLevelChanged(level); });

    // A sea still unset is taken from the loader's props: the first whose name contains "sea",
    // with null entries skipped.
    if (auto* loader = sea ? nullptr : gameObject()->GetComponentInChildren<PlyfoldPropsLoader>(true)) {
        for (const auto& prop : loader->props) {
            if (prop && prop->name().find("sea") != std::string::npos) {
                sea = prop;
                break;
            }
        }
    }
    if (sea)
        if (auto* collider = sea->GetComponentInChildren<engine::Collider>(true)) collider->set_enabled(true);

    areaCollider = gameObject()->GetComponent<engine::SphereCollider>();
    if (!areaCollider) {
        areaCollider = gameObject()->AddComponent<engine::SphereCollider>();
        areaCollider->set_radius(areaRadius);
    }
    landmark = gameObject()->GetComponentInChildren<PlyfoldLandmark>(true);
    if (landmark) landmark->Initialize();
    // The box's drop and fold name their sounds in their clips ("play_sfx" "fold").
    if (engine::GameObject* host = FoldHost())
        if (engine::Animator* animator = FoldClips::AnimatorOf(*host)) PlyfoldAnimSfxPlayer::ListenTo(*animator);
}

void PlyfoldBox::Teardown() { qualitySubscription_.Dispose(); }

// boxAnim is hidden in both states; PlayBoxAnim shows it when it is needed. Locking leaves the
// boundary as it is, while unlocking hides it at once through the duration of 0.
void PlyfoldBox::SetLocked(bool value) {
    if (boxAnim) boxAnim->SetActive(false);
    if (boxBase) boxBase->SetActive(!value);
    if (landmark) landmark->gameObject()->SetActive(!value);
    if (!value) FadeBoxBoundary(false, 0);
    locked = value;
}

void PlyfoldBox::FadeObject(const engine::Ref<engine::GameObject>& object, bool fadeIn, float duration) {
    if (!object) return;
    if (duration <= 0) {
        object->SetActive(fadeIn);
        return;
    }
    FadeMaterial* fade = object->GetComponent<FadeMaterial>();
    if (!fade) fade = object->AddComponent<FadeMaterial>();
    fade->duration = duration;
    fade->StartFading(fadeIn);
}

void PlyfoldBox::FadeBoxBoundary(bool fadeIn, float duration) { FadeObject(boxBoundary, fadeIn, duration); }

void PlyfoldBox::FadeBox(bool fadeIn, float duration) { FadeObject(boxAnim, fadeIn, duration); }

engine::Task<void> PlyfoldBox::PlayBoxAnim(BoxAnimType type, float delaySeconds) {
    // The box can be destroyed while the coroutine waits, so self is tested after each wait that
    // is followed by a use of the box.
    engine::Ref<PlyfoldBox> self(this);
    // Opening shows the folded box during the delay; Drop keeps it back until the delay is over
    // and the drop clip is due.
    if (type == BoxAnimType::Opening && boxAnim) boxAnim->SetActive(true);
    co_await engine::Delay(delaySeconds);
    if (!self) co_return;
    engine::Ref<engine::GameObject> anim = boxAnim;
    engine::Ref<engine::GameObject> host = FoldHost();
    if (type == BoxAnimType::Drop && anim) {
        anim->SetActive(true);
        if (host) co_await FoldClips::Play(*host, "drop", 1.0f, true);
        if (!self) co_return;
    }
    // Shown before the fold clip starts, so the base and landmark are already in place while the
    // box model folds.
    if (boxBase) boxBase->SetActive(true);
    if (landmark) landmark->gameObject()->SetActive(true);
    if (host) {
        co_await FoldClips::Play(*host, "fold", 1.0f, true);
        if (!self) co_return;
    }
    FadeBox(false, 1.0f);
    // As long as the fade started above, so the task ends when the fade's time is up.
    co_await engine::Delay(1.0);
}

void PlyfoldBox::OnQualityLevelChanged(int level) {
    if (!sea) return;
    const GameQuantityLevelAttribute* settings = GameQuantityLevelAttribute::Of(level);
    auto* renderer = sea->GetComponentInChildren<engine::Renderer>(true);
    if (!settings || !renderer) return;
    // Kept before the first swap. Read later, the renderer could already hold the unlit material,
    // and the authored one could not be put back.
    if (!seaMat) seaMat = renderer->sharedMaterial();
    if (settings->camDepthTexture) {
        renderer->set_sharedMaterial(seaMat);
        return;
    }
    if (!unlitSeaMat_) {
        auto unlit = std::dynamic_pointer_cast<engine::Material>(WorldContent::LoadAsset("Materials/Unlit"));
        // unlitSeaMat_ stays empty on this path, so the next level change tries the load again.
        if (!unlit || !unlit->shader()) {
            engine::Log::Warning("[PlyfoldBox] The unlit material is missing; the sea keeps its own");
            return;
        }
        unlitSeaMat_ = std::make_shared<engine::Material>(unlit->shader(), "SeaUnlit");
        auto texture = seaMat ? seaMat->GetTexture("_MainTex") : nullptr;
        unlitSeaMat_->SetTexture("_BaseMap", texture);
        unlitSeaMat_->SetTexture("_MainTex", texture);
    }
    renderer->set_sharedMaterial(unlitSeaMat_);
}

}  // namespace plyfold
