#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
class Sequence;
class SkinnedMeshRenderer;
}  // namespace engine

namespace plyfold {

class AnimationClipDataHolder;

// Plays one-shot clips (the folds) on a paper model: the animator stays off except while a clip
// plays, the skinned fold copy and the static final meshes are shown and hidden around the clip,
// and the paper can show both faces while it folds.
class PlyfoldModelAnimationHandler : public engine::Component {
public:
    bool doubleSided = false;                // both faces of the skinned meshes while a clip plays
    bool oneOffSkinnedMeshRenderer = false;  // the skinned meshes exist for the first fold only; wins over doubleSided
    engine::AnimatorCullingMode cullMode = engine::AnimatorCullingMode::AlwaysAnimate;

    template <class V>
    void Fields(V& v) {
        v.Field("doubleSided", doubleSided);
        v.Field("oneOffSkinnedMeshRenderer", oneOffSkinnedMeshRenderer);
    }

    // Caches the renderers, the animator and its clip table, and switches the animator off. Only
    // the first call does anything.
    void Initialize();
    // Completes when the clip has played and the model is cleaned up; cancelled when the handler
    // is destroyed first.
    engine::Task<void> Play(std::string animName, float speed = 1, bool handleAnimEvent = true);
    // max(0.02, length / speed); an unknown clip is logged and gives 0.02.
    float GetAnimDuration(const std::string& animName, float speed = 1) const;
    // The after-fold form without playing (also the last step of every play).
    void HandleSkinnedMeshRenderersAfterAnim();
    // Appends a callback that starts the clip, then its duration + 0.1 s.
    void AppendAnim(engine::Sequence& seq, const std::string& animName);

    std::vector<engine::SkinnedMeshRenderer*> skinnedMeshRenderers() const;
    std::vector<engine::MeshRenderer*> meshRenderers() const;
    engine::Animator* animator() const { return animator_.get(); }
    AnimationClipDataHolder* animationClipData() const { return animationClipData_.get(); }
    bool playing() const { return playing_; }

protected:
    void OnCreated() override { Initialize(); }
    void Teardown() override;

private:
    void Stop();
    void MakeDoubleSided();
    void RevertMaterials();

    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinned_;
    std::vector<engine::Ref<engine::MeshRenderer>> meshes_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<AnimationClipDataHolder> animationClipData_;
    // The shared materials of each skinned renderer while it shows its double-sided copies.
    std::vector<std::pair<engine::Ref<engine::SkinnedMeshRenderer>, std::vector<std::shared_ptr<engine::Material>>>>
        sharedMaterials_;
    engine::CancellationTokenSource destroyed_;
    bool init_ = true;
    bool playing_ = false;
};

}  // namespace plyfold
