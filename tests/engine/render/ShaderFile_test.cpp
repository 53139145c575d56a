/*
 * Follows shader text from the parser up to lookup by name. Parse throws an exception that carries
 * a line number, Load turns the same failure into a log entry and an error shader, and
 * Shader::Find keeps what it finds and asks the asset resolver for names it cannot find among the
 * content shaders. The resolver is shared state, so the test that sets one also removes it.
 */
#include "engine/assets/SceneReferences.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderFile.h"

#include <gtest/gtest.h>

#include <string>

using engine::Shader;
using engine::ShaderFile;
using engine::ShaderFileException;

namespace {

// _Cull is used by the pass but has no Property line, and one blend factor is a property while the
// other is fixed. The tests below depend on both, and on _A being listed before _B.
constexpr const char* kMinimal = R"(Shader "Test/Minimal"
Queue Transparent+5
Tag RenderType Transparent
Keywords _A _B
Property _Color Color 1 0.5 0.25 1
Property _SrcBlend Float 5
Property _Weights FloatArray 8
Pass Forward
  Blend [_SrcBlend] OneMinusSrcAlpha
  ZWrite Off
  Cull [_Cull]
Vertex
void main() { gl_Position = vec4(0.0); }
End
Fragment
void main() { FragColor = _Color; }
End
Pass Shadow
  LightMode SHADOWCASTER
Vertex
void main() { gl_Position = vec4(0.0); }
End
Fragment
void main() { FragColor = vec4(1.0); }
End
)";

}  // namespace

TEST(ShaderFile, ReadsTheHeaderPassesAndStatesThatReadMaterialValues) {
    auto shader = ShaderFile::Parse(kMinimal);
    EXPECT_EQ(shader->name(), "Test/Minimal");
    // Transparent is 3000, and the +5 in the file makes it 3005.
    EXPECT_EQ(shader->renderQueue(), 3005);
    EXPECT_EQ(shader->GetTag("RenderType"), "Transparent");
    EXPECT_EQ(shader->keywords(), (std::vector<std::string>{"_A", "_B"}));
    ASSERT_EQ(shader->passCount(), 2);
    // The pass is found by its LightMode, not by the name Shadow after Pass.
    EXPECT_EQ(shader->FindPass("SHADOWCASTER"), 1);
    EXPECT_EQ(shader->FindProperty("_Weights")->arrayLength, 8);

    const auto& state = shader->passes()[0].state;
    // Nothing has been set on this material yet, so the source blend first resolves to the 5
    // declared in the file.
    engine::Material m(shader);
    // A state that names a property follows the material; fixed ones do not.
    EXPECT_EQ(state.srcBlend.Resolve(&m), 5.0f);
    m.SetFloat("_SrcBlend", 1.0f);
    EXPECT_EQ(state.srcBlend.Resolve(&m), 1.0f);
    // OneMinusSrcAlpha resolves to 10 and Off to 0, whatever the material holds.
    EXPECT_EQ(state.dstBlend.Resolve(&m), 10.0f);
    EXPECT_EQ(state.zWrite.Resolve(&m), 0.0f);
    // _Cull is not declared: the state's default until a material sets it.
    EXPECT_EQ(state.cull.Resolve(&m), 2.0f);
    // A material can hold a value for a name its shader does not declare, and the state picks it
    // up: cull goes from 2 to 0.
    m.SetFloat("_Cull", 0.0f);
    EXPECT_EQ(state.cull.Resolve(&m), 0.0f);
    // The variant a material selects is the set of its keywords the shader declares.
    m.EnableKeyword("_B");
    m.EnableKeyword("_UNDECLARED");
    // Each declared keyword has a bit by its place in the list: _A is 1 and _B is 2. Only _B is
    // on, and the undeclared keyword has no bit, so the mask is 2.
    EXPECT_EQ(shader->KeywordMask(m), 2u);
}

TEST(ShaderFile, MalformedFilesNameTheLineAndFallBackToTheErrorShader) {
    // Lines count from 1; 0 is for a file with no line to point at.
    struct Case {
        const char* text;
        int line;
        const char* contains;
    };
    // Errors about something left open or missing point at where it began: no End names the Vertex
    // line, and a pass without a Fragment names its Pass line. The repeated _A_ST fails because a
    // Texture property brings its own _ST vector along.
    const Case cases[] = {
        {"", 0, "no Shader directive"},
        {"Queue Geometry\n", 1, "starts with a Shader"},
        {"Shader \"X\"\nBogus 1\n", 2, "unknown directive"},
        {"Shader \"X\"\nProperty _A Float 1 2\n", 2, "one number"},
        {"Shader \"X\"\nProperty gl_Bad Float\n", 2, "not a property name"},
        {"Shader \"X\"\nProperty _A Texture\nProperty _A_ST Vector\n", 3, "declared twice"},
        {"Shader \"X\"\nProperty _A FloatArray 256\n", 2, "1 to 255"},
        {"Shader \"X\"\nKeywords ok bad-name\n", 2, "not a keyword"},
        {"Shader \"X\"\nPass P\nVertex\nvoid main(){}\n", 3, "no End"},
        {"Shader \"X\"\nPass P\nVertex\nvoid main(){}\nEnd\n", 2, "needs a Vertex and a Fragment"},
        {"Shader \"X\"\nPass P\n  Blend Sideways One\n", 3, "unknown blend factor"},
        {"Shader \"X\"\nCull Off\n", 2, "inside a Pass"},
        {"Shader \"X\"\nQueue 9000\n", 2, "between 0 and 5000"},
        {"Shader \"X\"\n", 1, "no pass"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // Getting past this call means the bad text was accepted. ADD_FAILURE records that and
            // lets the remaining cases run.
            ShaderFile::Parse(c.text);
            ADD_FAILURE() << "parsed";
        } catch (const ShaderFileException& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_NE(std::string(e.what()).find(c.contains), std::string::npos) << e.what();
        }
    }
    engine::LogCapture log;
    // The name passed in wins over the one in the text: both the fallback and the log say
    // Game/Broken, not Broken.
    auto fallback = ShaderFile::Load("Shader \"Broken\"\nBogus\n", "Game/Broken");
    EXPECT_TRUE(fallback->isErrorShader());
    EXPECT_EQ(fallback->name(), "Game/Broken");
    EXPECT_GE(fallback->passCount(), 1);
    EXPECT_TRUE(log.Contains("[Shader] Game/Broken line 2: unknown directive", engine::LogLevel::Error));
}

TEST(ShaderFile, BuiltInShadersAreFoundByNameWithWhatTheGameAddresses) {
    for (const char* name : {"Engine/Unlit", "Engine/Fade", "Engine/Sprite", "Engine/Blit", "Plyfold/Paper"}) {
        SCOPED_TRACE(name);
        auto shader = Shader::Find(name);
        ASSERT_NE(shader, nullptr);
        EXPECT_FALSE(shader->isErrorShader());
        // Compares pointers: a second lookup has to return the same object, so materials can share
        // it.
        EXPECT_EQ(Shader::Find(name), shader);  // read once
    }
    auto paper = Shader::Find("Plyfold/Paper");
    // Callers address these properties by string, so renaming one in the shader has to show up
    // here.
    for (const char* p : {"_MainTex", "_BackTex", "_AlbedoTex", "_PaintableTex", "_PaintableBackTex", "_PaperTex",
                          "_PaperBackTex", "_DirtTex", "_DirtBackTex", "_SpecialPaintMap", "_SpecialPaintMapBack",
                          "_Cutoff", "_AlphaClip", "_Surface", "_SrcBlend", "_DstBlend", "_ZWrite", "_Cull",
                          "_BackColor", "_SpecialPaintType", "_Float4_0", "_Float4_1", "_Float4_2"})
        EXPECT_TRUE(paper->HasProperty(p)) << p;
    for (const char* k : {"_ALPHATEST_ON", "_PLYFOLD_DIRT", "_WIND", "_SPECIAL_PAINT"})
        EXPECT_NE(std::find(paper->keywords().begin(), paper->keywords().end(), k), paper->keywords().end()) << k;
    // The result is an index, so 0 is a valid find.
    EXPECT_GE(paper->FindPass("SHADOWCASTER"), 0);
    EXPECT_EQ(Shader::Find("Engine/Fade")->renderQueue(), engine::RenderQueue::Transparent);

    engine::LogCapture log;
    // A name that steps out of its folder gives null just like a missing one.
    EXPECT_EQ(Shader::Find("../Secrets"), nullptr);
    EXPECT_EQ(Shader::Find("Engine/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("No shader named Engine/Missing", engine::LogLevel::Warning));
}

// Content bundles reach the game after start-up has begun (extracted, then loaded by tag), and a
// material may ask for its shader before then: the shader must be found once its bundle is there.
TEST(ShaderFile, AShaderThatArrivesWithABundleLaterIsFoundFromThenOn) {
    bool arrived = false;
    int asked = 0;
    // Built up front, so the test can check that Find returns this very object and not a fresh
    // parse.
    auto delivered = ShaderFile::Load("Shader \"Late/Water\"\nPass Main\nVertex\nvoid main() {}\nEnd\nFragment\nvoid main() {}\nEnd\n",
                                      "Late/Water");
    // Stands in for the bundles. Each question is counted, and the answer is null until arrived is
    // set. The path asked for is the shader's name with Shaders/ in front.
    engine::SceneReferences::SetAssetResolver([&](const std::string& path) -> engine::AssetPtr {
        ++asked;
        return arrived && path == "Shaders/Late/Water" ? delivered : nullptr;
    });
    engine::LogCapture log;
    // This miss must not be remembered, or the lookup after arrival would fail too.
    EXPECT_EQ(Shader::Find("Late/Water"), nullptr);
    EXPECT_TRUE(log.Contains("No shader named Late/Water", engine::LogLevel::Warning));
    arrived = true;
    EXPECT_EQ(Shader::Find("Late/Water"), delivered);
    // Taken after the successful lookup, so any later rise in asked means a lookup that should not
    // have reached the resolver.
    const int asks = asked;
    EXPECT_EQ(Shader::Find("Late/Water"), delivered) << "kept once found, like content shaders";
    EXPECT_EQ(asked, asks);
    // Content shaders never ask the bundles.
    ASSERT_NE(Shader::Find("Engine/Unlit"), nullptr);
    EXPECT_EQ(asked, asks);
    // The lambda refers to this test's locals, so it has to be removed before they go out of
    // scope.
    engine::SceneReferences::SetAssetResolver({});
}
