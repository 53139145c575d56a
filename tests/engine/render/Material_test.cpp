/*
 * Checks how a material resolves its values and how a renderer makes a copy of its own. A lookup
 * takes the material's override if there is one and otherwise the shader's default, which the
 * first test reads before and after each change. The second test follows the copy from its first
 * request until it is freed with the renderer.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using engine::Material;
using engine::Shader;

namespace {

// The defaults sit in four components whatever the kind; a float such as _Cutoff uses the first,
// so it reads as 0.5.
std::shared_ptr<Shader> PaperShader() {
    auto s = std::make_shared<Shader>("Test/Paper");
    s->AddProperty({"_Color", engine::ShaderPropertyType::Color, {1, 0.5f, 0.25f, 1}});
    s->AddProperty({"_Cutoff", engine::ShaderPropertyType::Float, {0.5f, 0, 0, 0}});
    s->SetTag("RenderType", "Opaque");
    s->AddPass({"Forward", "Forward"});
    s->AddPass({"ShadowCaster", "SHADOWCASTER"});
    return s;
}

}  // namespace

TEST(Material, ValuesFallBackToTheShaderAndOverridesWin) {
    Material m(PaperShader());
    EXPECT_TRUE(m.HasProperty("_Cutoff"));
    EXPECT_FALSE(m.HasProperty("_Missing"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(m.color(), (engine::Color{1, 0.5f, 0.25f, 1}));
    // The version must rise with a change of value, so it is taken just before the set.
    uint64_t before = m.version();
    m.SetFloat("_Cutoff", 0.1f);
    EXPECT_GT(m.version(), before);
    EXPECT_FLOAT_EQ(m.GetFloat("_Cutoff"), 0.1f);
    EXPECT_EQ(m.GetTag("RenderType"), "Opaque");
    m.SetOverrideTag("RenderType", "Transparent");
    EXPECT_EQ(m.GetTag("RenderType"), "Transparent");
    // Overriding the RenderType tag does not move the queue; it stays at the default until it is
    // set by number.
    EXPECT_EQ(m.renderQueue(), engine::RenderQueue::Geometry);
    m.set_renderQueue(3000);
    EXPECT_EQ(m.renderQueue(), 3000);
    m.SetShaderPassEnabled("SHADOWCASTER", false);
    EXPECT_FALSE(m.GetShaderPassEnabled("SHADOWCASTER"));
    // The 300 entries are cut down to kMaxArrayLength without an error.
    m.SetVectorArray("_Points", std::vector<glm::vec4>(300));
    EXPECT_EQ(m.GetVectorArray("_Points").size(), Material::kMaxArrayLength);
}

class RendererTest : public testing_support::EngineTest {};

TEST_F(RendererTest, OwnMaterialCopiesLeaveTheSharedOneAloneAndAreListedWhileEnabled) {
    auto shared = std::make_shared<Material>(PaperShader());
    auto* go = engine::GameObject::Create("box");
    go->AddComponent<engine::MeshFilter>();
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->set_sharedMaterial(shared);
    Frame();
    EXPECT_NE(std::find(engine::Renderer::All().begin(), engine::Renderer::All().end(), r), engine::Renderer::All().end());
    auto own = r->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(r->material(), own);  // made once
    own->set_color({0, 0, 0, 1});
    EXPECT_EQ(shared->color(), (engine::Color{1, 0.5f, 0.25f, 1}));
    // Dropping the test's own pointer leaves the renderer as the owner, so the weak pointer shows
    // when the copy is freed.
    std::weak_ptr<Material> weakOwn = own;
    own.reset();
    go->SetActive(false);
    EXPECT_EQ(std::find(engine::Renderer::All().begin(), engine::Renderer::All().end(), r), engine::Renderer::All().end());
    engine::DestroyImmediate(go);
    EXPECT_TRUE(weakOwn.expired());  // the renderer's copy goes with it
}
