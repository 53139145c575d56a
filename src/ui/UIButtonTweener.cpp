/*
 * Scales a target transform while a control is pressed. The target is the component's own
 * transform unless one was set; CreateTweenLayer redirects it to a child that carries a copy of
 * the picture and the content, and RemoveTweenLayer ends that redirection. The pointer handlers
 * scale whatever the current target is, so they need no knowledge of the layer.
 */
#include "ui/UIButtonTweener.h"

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/TransformExtensions.h"

#include <vector>

namespace plyfold {

void UIButtonTweener::OnCreated() {
    if (!target) target = &transform();
    if (createImageLayer) CreateTweenLayer();
}

void UIButtonTweener::Start() {
    auto* selectable = GetComponent<engine::Selectable>();
    set_enabled(selectable && selectable->interactable());
}

void UIButtonTweener::OnPointerDown(engine::PointerEventData&) {
    if (target) target->set_localScale(glm::vec3(downSizeValue));
}

void UIButtonTweener::OnPointerUp(engine::PointerEventData&) {
    if (target) target->set_localScale(glm::vec3(1));
}

engine::Image* UIButtonTweener::CloneImage(engine::GameObject& destination, const engine::Image& source) {
    auto* image = destination.GetComponent<engine::Image>();
    if (!image) image = destination.AddComponent<engine::Image>();
    // The copy must not catch the pointer, which is meant for the object the component sits on.
    image->set_raycastTarget(false);
    if (source.spriteAsset())
        image->set_spriteAsset(source.spriteAsset());
    else
        image->set_sprite(source.sprite());
    image->set_color(source.color());
    image->set_material(source.material());
    image->set_type(source.type());
    image->set_fillCenter(source.fillCenter());
    image->set_fillMethod(source.fillMethod());
    image->set_fillOrigin(source.fillOrigin());
    image->set_fillAmount(source.fillAmount());
    image->set_fillClockwise(source.fillClockwise());
    image->set_preserveAspect(source.preserveAspect());
    return image;
}

void UIButtonTweener::CreateTweenLayer() {
    if (!target) target = &transform();
    auto* image = target->gameObject()->GetComponent<engine::Image>();
    if (!image) return;
    // Taken before the layer exists: with the own transform as target, a later list would include
    // the layer, and the loop below would parent it to itself.
    std::vector<engine::Transform*> children = TransformExtensions::GetChildren(target);
    auto* layer = engine::GameObject::Create(kLayerName);
    layer->transform().SetParent(&transform(), false);
    auto* rect = layer->AddComponent<engine::RectTransform>();
    layer->transform().set_localScale(glm::vec3(1));
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_offsetMin({0, 0});
    rect->set_offsetMax({0, 0});
    // The copy has to be made before the original's colour is cleared below, or the layer would be
    // transparent too.
    CloneImage(*layer, *image);
    target = &layer->transform();
    image->set_color({0, 0, 0, 0});
    for (engine::Transform* child : children) child->SetParent(&layer->transform(), false);
}

void UIButtonTweener::RemoveTweenLayer() {
    // The layer is recognised by its name alone, so a call without one changes nothing.
    if (!target || target->gameObject()->name() != kLayerName) return;
    std::vector<engine::Transform*> children = TransformExtensions::GetChildren(target);
    // Moved out first, because destroying the layer would take its children along.
    for (engine::Transform* child : children) child->SetParent(&transform(), false);
    if (auto* image = GetComponent<engine::Image>()) image->set_color({1, 1, 1, 1});
    engine::World::Current().Destroy(target->gameObject());
    // The layer is gone: pressing again scales the own object instead of a destroyed one.
    target = &transform();
}

}  // namespace plyfold
