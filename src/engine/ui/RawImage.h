#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Texture;

// Shows a whole texture (a photo, a camera's render texture) in its rectangle, through the
// part uvRect of its texture coordinates.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture> texture);
    const Rect& uvRect() const { return uvRect_; }
    void set_uvRect(const Rect& r);

    std::shared_ptr<Texture> mainTexture() const override { return texture_; }

protected:
    void OnPopulateMesh(UiMesh& mesh) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
