#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace plyfold {

// A round colour picker: the angle around the centre picks the hue (0 at the right, rising
// counter-clockwise), the distance from the centre the saturation, and value darkens the whole
// wheel. It keeps hue, saturation and value rather than a colour, so what it hands on is always
// opaque. It draws itself as a disc of vertex colours with a ring at the picked point.
class ColorWheel : public engine::Graphic, public engine::PointerDownHandler, public engine::DragHandler {
public:
    // Each 0 to 1.
    float hue = 0.0f;
    float saturation = 0.0f;
    float value = 1.0f;
    // Touches pick a colour only while this is on.
    bool interactable = true;
    // The opaque colour rebuilt from hue, saturation and value, after every change.
    engine::Event<const engine::Color&> onColorChanged;

    // The opaque colour of the current hue, saturation and value.
    engine::Color CurrentColor() const { return HsvToColor({hue, saturation, value}); }
    // Takes the colour's hue, saturation and value (its alpha is dropped), redraws and tells.
    void SetColor(const engine::Color& c);
    // Redraws and tells the colour of the current hue, saturation and value.
    void UpdateColor();

    // Hue, saturation and value (each 0 to 1) to an opaque colour, and back. A grey has hue 0.
    static engine::Color HsvToColor(const glm::vec3& hsv);
    static glm::vec3 ColorToHsv(const engine::Color& c);
    // The hue and saturation at `offset` from the centre of a wheel of that radius; points
    // outside the wheel take the rim's saturation 1.
    static glm::vec2 PickAt(const glm::vec2& offset, float radius);
    // Where hue and saturation lie, as an offset from the centre of a wheel of that radius.
    static glm::vec2 PositionOf(float hue, float saturation, float radius);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

    template <class V>
    void Fields(V& v) {
        engine::Graphic::Fields(v);
        v.Field("hue", hue);
        v.Field("saturation", saturation);
        v.Field("value", value);
        v.Field("interactable", interactable);
    }

protected:
    void OnPopulateMesh(engine::UiMesh& mesh) override;

private:
    void PickFromScreen(const glm::vec2& screen);
};

}  // namespace plyfold
