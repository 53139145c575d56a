#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"

#include <memory>
#include <string>

namespace engine {

class Sprite;

// A picture of the user interface: a sprite tinted by a colour, drawn whole (Simple), as a
// nine-patch whose borders keep their size (Sliced), repeated at its own size (Tiled) or partly,
// by a fill amount swept horizontally, vertically or radially from an origin (Filled). One sprite
// pixel is one canvas unit. Its preferred layout size is the sprite's size.
class Image : public Graphic, public LayoutSource {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Origins by method: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; Radial90 the
    // corner BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; Radial180 the edge Bottom 0,
    // Left 1, Top 2, Right 3; Radial360 the start Bottom 0, Right 1, Top 2, Left 3.

    // The sprite by its name in the content; empty for none.
    const std::string& sprite() const { return sprite_; }
    void set_sprite(std::string value);
    // The sprite itself (set directly, or found by its name when first drawn).
    const std::shared_ptr<Sprite>& spriteAsset() const;
    void set_spriteAsset(std::shared_ptr<Sprite> sprite);
    void set_color(const Color& value) override;

    Type type() const { return type_; }
    void set_type(Type t);
    bool preserveAspect() const { return preserveAspect_; }
    void set_preserveAspect(bool v);
    bool fillCenter() const { return fillCenter_; }
    void set_fillCenter(bool v);
    FillMethod fillMethod() const { return fillMethod_; }
    void set_fillMethod(FillMethod m);
    int fillOrigin() const { return fillOrigin_; }
    void set_fillOrigin(int origin);
    // 0 to 1; values outside (or not finite) are clamped.
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void set_fillClockwise(bool v);
    // Scales the sliced borders (2: borders drawn half size).
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void set_pixelsPerUnitMultiplier(float v);

    std::shared_ptr<Texture> mainTexture() const override;
    // Sizes the rectangle to the sprite.
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;

    // Told after the sprite or the colour has changed.
    Event<> onChanged;

    template <class V>
    void Fields(V& v) {
        v.Field("sprite", sprite_);
        // The colour and whether it takes taps, as every graphic authors them.
        Graphic::Fields(v);
        v.Field("type", type_);
        v.Field("preserveAspect", preserveAspect_);
        v.Field("fillCenter", fillCenter_);
        v.Field("fillMethod", fillMethod_);
        v.Field("fillOrigin", fillOrigin_);
        v.Field("fillAmount", fillAmount_);
        v.Field("fillClockwise", fillClockwise_);
    }

protected:
    void OnPopulateMesh(UiMesh& mesh) override;

private:
    void Resolve() const;

    std::string sprite_;
    mutable std::shared_ptr<Sprite> asset_;
    mutable std::string resolvedName_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::Image::Type, Simple, Sliced, Tiled, Filled)
ENGINE_DESCRIBE_ENUM(engine::Image::FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)
