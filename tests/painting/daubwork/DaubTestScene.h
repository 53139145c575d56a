/*
 * Builds one small scene in which paint tests can dab colours and read back the texels they
 * changed. SetUp hangs the mesh, renderer, paintable, paint texture and brush on a single object,
 * then activates the paintable. A test gives a UV to Dab, which turns it into a world point for
 * the brush, lets a frame run, and reads the same UV back through PaintAt.
 */
#pragma once

#include "engine/assets/Texture2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/render/gl/GlRenderTest.h"
#include "painting/daubwork/DaubCommandSphere.h"
#include "painting/daubwork/DaubMeshCache.h"
#include "painting/daubwork/DaubPaintSphere.h"
#include "painting/daubwork/DaubPaintable.h"
#include "painting/daubwork/DaubPaintableTexture.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace daub_test {

// A paintable 2 x 2 quad in the XY plane at the origin (UV (0, 0) at (-1, -1)) with one paint
// texture on its main texture, painted through GL on Mesa.
class DaubScene : public render_test::GlRenderTest {
protected:
    static constexpr int kTexture = 64;

    void SetUp() override {
        GlRenderTest::SetUp();
        // Returning from SetUp ends just this function, and gtest still calls TearDown, so the
        // pointers below stay null in a skipped test.
        if (IsSkipped()) return;
        auto material = std::make_shared<engine::Material>(engine::Shader::Find("Engine/Unlit"));
        model = engine::GameObject::Create("Model");
        model->AddComponent<engine::MeshFilter>()->set_sharedMesh(engine::Primitives::Quad(2.0f));
        renderer = model->AddComponent<engine::MeshRenderer>();
        renderer->set_sharedMaterial(material);
        paintable = model->AddComponent<plyfold::DaubPaintable>();
        paintable->activation = plyfold::DaubActivation::Manual;
        paint = model->AddComponent<plyfold::DaubPaintableTexture>();
        paint->slot = plyfold::DaubSlot(0, "_MainTex");
        paint->width = kTexture;
        paint->height = kTexture;
        paint->undoRedo = plyfold::DaubUndoRedo::FullTextureCopy;
        paint->stateLimit = 20;
        paint->texture = White();
        paint->existing = plyfold::DaubExisting::Ignore;
        brush = model->AddComponent<plyfold::DaubPaintSphere>();
        brush->targetModel = paintable;
        // The quad is 2 units wide over 64 texels, 32 texels a unit, so this radius covers about
        // 3.8 texels: dabs a quarter of the texture apart do not touch.
        brush->radius = 0.12f;
        brush->hardness = 50.0f;
        brush->blendMode = plyfold::DaubBlendMode::Replace();
        // Activation is manual and comes last, once the slot, size, undo mode and base texture are
        // set.
        paintable->Activate();
    }
    void TearDown() override {
        // The cache is static and outlives the fixture, so it is emptied after each test, while
        // the base class has yet to tear down.
        plyfold::DaubMeshCache::Clear();
        GlRenderTest::TearDown();
    }

    static std::shared_ptr<engine::Texture2D> Solid(int w, int h, glm::u8vec4 c) {
        std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = c.x;
            px[i + 1] = c.y;
            px[i + 2] = c.z;
            px[i + 3] = c.w;
        }
        return std::make_shared<engine::Texture2D>("Solid", w, h, std::move(px));
    }
    static std::shared_ptr<engine::Texture2D> White() { return Solid(4, 4, {255, 255, 255, 255}); }

    // The world point of a texture coordinate on the quad.
    static glm::vec3 AtUv(glm::vec2 uv) { return {uv.x * 2.0f - 1.0f, uv.y * 2.0f - 1.0f, 0.0f}; }

    // A dab of colour at a texture coordinate, drawn at the end of the next frame.
    void Dab(glm::vec2 uv, engine::Color color, bool preview = false, int priority = 0) {
        brush->color = color;
        brush->HandleHitPoint(preview, priority, 1.0f, 1, AtUv(uv), glm::quat(1, 0, 0, 0), plyfold::DaubHit{});
    }

    // The texel at a texture coordinate of a render texture.
    glm::ivec4 Texel(engine::RenderTexture* texture, glm::vec2 uv) {
        device().Finish();
        auto px = engine::Graphics::ReadPixels(texture);
        // UV (0.75, 0.5) on the 64 x 64 paint texture reads at (48, 32).
        return At(px, texture->width(), texture->height(), uv * glm::vec2(texture->width(), texture->height()));
    }
    // Asks for the current texture on each call, so a test needs no pointer of its own to it.
    glm::ivec4 PaintAt(glm::vec2 uv) { return Texel(paint->current().get(), uv); }

    engine::GameObject* model = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    plyfold::DaubPaintable* paintable = nullptr;
    plyfold::DaubPaintableTexture* paint = nullptr;
    plyfold::DaubPaintSphere* brush = nullptr;
};

// The base texture is solid white, so this is what an unpainted texel reads as.
inline const glm::ivec4 kWhite{255, 255, 255, 255};
inline const glm::ivec4 kRed{255, 0, 0, 255};
inline const glm::ivec4 kBlue{0, 0, 255, 255};

}  // namespace daub_test
