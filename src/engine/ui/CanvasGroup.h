#pragma once

#include "engine/scene/Component.h"

namespace engine {

class GameObject;

// Fades and switches a whole UI subtree at once: its alpha multiplies every graphic below it,
// and it can make the subtree ignore presses (interactable) or let them pass through to what is
// behind (blocksRaycasts). Groups multiply with the groups above them unless ignoreParentGroups.
class CanvasGroup : public Component {
public:
    CanvasGroup();
    ~CanvasGroup() override;

    float alpha() const { return alpha_; }
    void set_alpha(float value);
    bool interactable() const { return interactable_; }
    void set_interactable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void set_blocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void set_ignoreParentGroups(bool value);

    // What the enabled groups on `object` and its parents make of it.
    static float EffectiveAlpha(const GameObject* object);
    static bool IsInteractable(const GameObject* object);
    static bool BlocksRaycasts(const GameObject* object);

    template <class V>
    void Fields(V& v) {
        v.Field("alpha", alpha_);
        v.Field("interactable", interactable_);
        v.Field("blocksRaycasts", blocksRaycasts_);
        v.Field("ignoreParentGroups", ignoreParentGroups_);
    }

protected:
    void OnEnabled() override { Touch(); }
    void OnDisabled() override { Touch(); }

private:
    // The canvas redraws with the new alpha.
    void Touch();

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
