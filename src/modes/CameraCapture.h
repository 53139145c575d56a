#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/EnumInfo.h"
#include "engine/platform/ShareSheet.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTextureDescriptor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class RenderTexture;
}  // namespace engine

namespace plyfold {

// Takes the photos of photo mode: renders the world camera's view once into a screen-sized
// texture, saves it to the gallery or writes it for the share sheet. Holds one capture at a time.
class CameraCapture : public engine::Component {
public:
    enum class TextureDepth : int { Depth_0 = 0, Depth_16 = 16, Depth_24 = 24, Depth_32 = 32 };

    static constexpr const char* kAlbum = "Larkspire";
    static constexpr const char* kShareFileName = "output.png";

    // The capture camera: the one on this object unless set.
    engine::Ref<engine::Camera> camera;
    engine::RenderTextureFormat saveFormat = engine::RenderTextureFormat::ARGB32;
    TextureDepth saveDepth = TextureDepth::Depth_16;

    // The gallery name of a photo taken at `utc`. The 24-hour clock keeps photos taken twelve
    // hours apart from replacing each other.
    static std::string PhotoFileName(const engine::DateTime& utc);

    // The folder of the share file: the data folder and a separator.
    const std::string& saveFilePath();
    engine::Camera* CaptureCamera();
    const std::shared_ptr<engine::RenderTexture>& renderTexture() const { return renderTexture_; }

    // The world camera's view now, at the screen's pixel size; replaces the previous capture.
    std::shared_ptr<engine::RenderTexture> Capture();
    // The last capture as PNG bytes; empty without one.
    std::vector<uint8_t> EncodeCapture() const;
    // Nothing without a capture.
    void Save(const std::function<void(bool, const std::string&)>& callback);
    void Share(const std::function<void(engine::ShareSheet::Result, const std::string&)>& callback);

    template <class V>
    void Fields(V& v) {
        v.Field("camera", camera);
        v.Field("saveDepth", saveDepth);
    }

protected:
    void Teardown() override;

private:
    std::string saveFilePath_;
    std::shared_ptr<engine::RenderTexture> renderTexture_;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::CameraCapture::TextureDepth, Depth_0, Depth_16, Depth_24, Depth_32)
