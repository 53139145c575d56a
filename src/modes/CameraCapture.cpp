/*
 * Renders one photo into a texture the component keeps, then encodes that texture to PNG whenever
 * it is saved or shared. Capture has to succeed first: without a held texture, Save and Share
 * return without calling their callback. Saving hands the bytes to the gallery, while sharing goes
 * through a file in the data folder.
 */
#include "modes/CameraCapture.h"

#include "camera/CameraControl.h"
#include "camera/CameraSynchronizer.h"
#include "data/localization/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PhotoGallery.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/ActiveRenderTextureScope.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/RenderTexture.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/GameObject.h"

namespace plyfold {

std::string CameraCapture::PhotoFileName(const engine::DateTime& utc) {
    return "Plyfold_" + utc.ToString("yyMMddhhmmss") + ".png";
}

const std::string& CameraCapture::saveFilePath() {
    if (saveFilePath_.empty()) saveFilePath_ = engine::Platform::PersistentDataPath().string() + "/";
    return saveFilePath_;
}

// Looks the camera up on the same object once and keeps it in the field, so an assigned camera
// takes precedence.
engine::Camera* CameraCapture::CaptureCamera() {
    if (!camera) camera = engine::Ref<engine::Camera>(gameObject()->GetComponent<engine::Camera>());
    return camera.get();
}

std::shared_ptr<engine::RenderTexture> CameraCapture::Capture() {
    engine::Camera* cam = CaptureCamera();
    if (!cam) {
        engine::Log::Error("[CameraCapture] No capture camera");
        return nullptr;
    }
    // The main camera is consulted only when there is no rig; a rig without a camera means no
    // synchronizing. A capture camera that is itself the world camera needs none either.
    auto* rig = CameraControl::Instance();
    if (engine::Camera* world = rig ? rig->Camera() : engine::Camera::main(); world && world != cam)
        CameraSynchronizer::Synchronize(*cam, *world);

    // Drops the previous capture before the new one is allocated, so this component doesn't hold
    // two screen-sized textures at once. Anyone still sharing the old pointer keeps that texture
    // alive.
    renderTexture_.reset();
    auto texture = std::make_shared<engine::RenderTexture>(engine::Screen::width(), engine::Screen::height(),
                                                           static_cast<int>(saveDepth), saveFormat);
    texture->set_name("PhotoCapture");
    {
        engine::ActiveRenderTextureScope scope(texture.get());
        cam->set_targetTexture(texture);
        cam->Render();
        // Detached again so that the camera neither holds on to the photo nor draws over it in a
        // later render.
        cam->set_targetTexture(nullptr);
    }
    renderTexture_ = texture;
    return renderTexture_;
}

// Returns an empty vector also when the pixels can't be read back.
std::vector<uint8_t> CameraCapture::EncodeCapture() const {
    if (!renderTexture_) return {};
    auto pixels = engine::Graphics::ReadTexture(renderTexture_.get());
    return pixels ? engine::ImageEncoding::EncodeToPNG(*pixels) : std::vector<uint8_t>{};
}

void CameraCapture::Save(const std::function<void(bool, const std::string&)>& callback) {
    if (!renderTexture_) return;
    const std::vector<uint8_t> png = EncodeCapture();
    engine::PhotoGallery::SaveImage(png, kAlbum, PhotoFileName(engine::DateTime::UtcNow()), callback);
}

void CameraCapture::Share(const std::function<void(engine::ShareSheet::Result, const std::string&)>& callback) {
    if (!renderTexture_) return;
    const std::vector<uint8_t> png = EncodeCapture();
    // The name is fixed, so each share replaces the file of the one before.
    const std::filesystem::path file = saveFilePath() + kShareFileName;
    try {
        engine::AtomicFile::Write(file, png);
    } catch (const std::exception& e) {
        // A failed write ends here: the share sheet isn't opened, and the caller hears NotShared
        // with an empty string.
        engine::Log::Error(std::string("[CameraCapture] ") + e.what());
        if (callback) callback(engine::ShareSheet::Result::NotShared, "");
        return;
    }
    engine::ShareSheet::Share(file, LocalizationManager::Localize("share_subject"),
                              LocalizationManager::Localize("share_text"), callback);
}

void CameraCapture::Teardown() {
    renderTexture_.reset();
    engine::Component::Teardown();
}

}  // namespace plyfold
