#pragma once

#include <string_view>

namespace engine {

class RenderTexture;

// What a command buffer draws from or into: the colour target of the camera being drawn, a
// render texture held by the caller, or a temporary texture known by its name id (made by
// CommandBuffer::GetTemporaryRT for the camera being drawn).
struct RenderTargetIdentifier {
    enum class Kind { CameraTarget, Texture, Temporary };

    Kind kind = Kind::CameraTarget;
    RenderTexture* texture = nullptr;
    int nameId = 0;

    static RenderTargetIdentifier CameraTarget() { return {}; }
    static RenderTargetIdentifier Of(RenderTexture* t) { return {Kind::Texture, t, 0}; }
    static RenderTargetIdentifier Temporary(int id) { return {Kind::Temporary, nullptr, id}; }

    // The id of a texture name; the same name always gives the same id (main thread only).
    static int NameToId(std::string_view name);

    friend bool operator==(const RenderTargetIdentifier&, const RenderTargetIdentifier&) = default;
};

}  // namespace engine
