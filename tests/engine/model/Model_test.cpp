/*
 * Reads models from the bytes the generator builds and checks them from several sides: the object
 * tree that Instantiate makes, the skinning matrices and baked mesh after a clip is evaluated, and
 * loading through Resources, an asset bundle and a text file with a separate buffer. The fixture's
 * fox serves the first two tests, where bone indices tie the parts together: a renderer's bones,
 * the matrix palette and the vertex weights count in the same order. The loading tests compare
 * with the generator's output or read the models back by path.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/model/Model.h"
#include "engine/platform/Platform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "modelgen/PaperModels.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cstring>
#include <fstream>
#include <iterator>

using namespace engine;
using plyfold::modelgen::PaperModels;

namespace {

class ModelTest : public testing_support::EngineTest {
protected:
    // Read straight from the generator's bytes, without Resources, and made afresh for each test
    // because gtest builds a new fixture object every time.
    std::shared_ptr<Model> fox = Model::Read("PaperFox", PaperModels::PaperFox());
};

void ExpectMatrixNear(const glm::mat4& a, const glm::mat4& b, const char* what) {
    // glm indexes a matrix by column first, so a failure is reported as [column][row].
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << what << " [" << c << "][" << r << "]";
}

}  // namespace

TEST_F(ModelTest, InstantiatingBuildsTheNodesRenderersAndAnimator) {
    auto* parent = GameObject::Create("Pen");
    parent->transform().set_localPosition({5, 0, 0});
    GameObject* copy = fox->Instantiate(&parent->transform());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "PaperFox");
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    EXPECT_TRUE(copy->activeInHierarchy());
    ASSERT_EQ(copy->transform().childCount(), 2u);
    EXPECT_EQ(copy->transform().GetChild(0)->gameObject()->name(), "Root");
    // Markers are nodes: found by name below the copy, placed in the world with it.
    Transform* headTop = copy->transform().Find("Root/Body/Head/HeadTop");
    ASSERT_TRUE(headTop);
    EXPECT_NEAR(headTop->position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(headTop->position().y, 0.42f + 0.16f + 0.26f, 1e-5f);

    auto* smr = copy->transform().Find("FoxMesh")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(smr);
    EXPECT_EQ(smr->sharedMesh(), fox->meshes()[0].mesh);
    EXPECT_EQ(smr->sharedMaterials().size(), 3u);
    EXPECT_EQ(smr->sharedMaterials()[0]->name(), "PaperOrange");
    ASSERT_EQ(smr->bones().size(), 10u);
    EXPECT_EQ(smr->bones()[2]->gameObject()->name(), "Head");
    EXPECT_EQ(smr->rootBone()->gameObject()->name(), "Root");
    EXPECT_FALSE(smr->localBounds().IsEmpty());
    // The culling box holds the whole fox at rest.
    for (const auto& v : fox->meshes()[0].mesh->vertices()) EXPECT_TRUE(smr->bounds().Contains(v + glm::vec3(5, 0, 0)));

    auto* animator = copy->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->controller(), fox->controller());
    EXPECT_TRUE(animator->hasAvatar());
    EXPECT_TRUE(animator->GetClip("walk"));
    EXPECT_TRUE(animator->HasState("fold"));

    // Two copies share the geometry and materials; each animates on its own.
    GameObject* second = fox->Instantiate();
    auto* secondAnimator = second->GetComponent<Animator>();
    animator->Play("walk");
    secondAnimator->Play("fold");
    // Both animators advance through the same frames, so a state shared between the copies would
    // show up as a wrong name on one of them.
    Frames(6);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("walk"));
    EXPECT_TRUE(secondAnimator->GetCurrentAnimatorStateInfo().IsName("fold"));

    // A static model gets a mesh filter and renderer per mesh node.
    auto tile = Model::Read("GroundTile", PaperModels::GroundTile());
    GameObject* ground = tile->Instantiate();
    auto* node = ground->transform().Find("GroundTile")->gameObject();
    ASSERT_TRUE(node->GetComponent<MeshFilter>());
    EXPECT_EQ(node->GetComponent<MeshFilter>()->sharedMesh(), tile->meshes()[0].mesh);
    EXPECT_EQ(node->GetComponent<MeshRenderer>()->sharedMaterials().size(), 2u);
    EXPECT_FALSE(ground->GetComponent<Animator>());
    EXPECT_TRUE(ground->transform().Find("GroundTile/PropMarker"));
}

TEST_F(ModelTest, AClipPosesTheBonesAndTheSkinningMatricesFollowByHand) {
    GameObject* copy = fox->Instantiate();
    // None of the expected matrices below contain this offset, so the palette has to come out
    // relative to the model, not in world space.
    copy->transform().set_localPosition({1, 0, 2});
    auto* animator = copy->GetComponent<Animator>();
    auto* smr = copy->transform().Find("FoxMesh")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    animator->Play("walk");
    animator->Evaluate(0.125f);

    // walk at 0.125 s: the front left leg swings from 25 towards -25 degrees (12.5 now) and the
    // body rises from 0.42 towards 0.45 (0.435 now); the bind pose undoes the leg's rest place.
    const glm::vec3 legRest(0.09f, 0.42f - 0.04f, 0.18f);
    glm::mat4 body = glm::translate(glm::mat4(1.0f), {0, 0.435f, 0});
    // The leg is a quarter of the way through its swing, 25 - 50 / 4 = 12.5, while the body is
    // halfway up its rise. The leg hangs from the body, so its matrix starts from the raised one.
    glm::mat4 leg = body * glm::translate(glm::mat4(1.0f), {0.09f, -0.04f, 0.18f}) *
                    glm::mat4_cast(glm::angleAxis(glm::radians(12.5f), glm::vec3(1, 0, 0)));
    // Read from right to left: a rest vertex is first moved so that the leg's joint is at the
    // origin, then posed. The joint itself goes from height 0.38 to 0.435 - 0.04 = 0.395.
    glm::mat4 expected = leg * glm::translate(glm::mat4(1.0f), -legRest);
    std::vector<glm::mat4> palette;
    smr->ComputeSkinningMatrices(palette);
    ASSERT_EQ(palette.size(), 10u);
    ExpectMatrixNear(palette[6], expected, "front left leg");
    ExpectMatrixNear(palette[0], glm::mat4(1.0f), "root");
    ExpectMatrixNear(palette[1], glm::translate(glm::mat4(1.0f), {0, 0.435f - 0.42f, 0}), "body");

    // The posed mesh: a foot corner of the front left leg ends where the bone takes it.
    Mesh posed;
    smr->BakeMesh(posed);
    const Mesh& rest = *smr->sharedMesh();
    bool checked = false;
    for (size_t v = 0; v < rest.vertexCount(); ++v) {
        const BoneWeight& w = rest.boneWeights()[v];
        // Only vertices bound wholly to bone 6 can be predicted from this one matrix; blended ones
        // would need the other bones too. The height limit keeps just those at ground level, the
        // foot corners.
        if (w.boneIndex[0] != 6 || w.weight[0] != 1.0f || rest.vertices()[v].y > 0.001f) continue;
        glm::vec3 want = glm::vec3(expected * glm::vec4(rest.vertices()[v], 1.0f));
        EXPECT_NEAR(glm::distance(posed.vertices()[v], want), 0.0f, 1e-4f);
        checked = true;
    }
    // Fails if the filter let no vertex through, since the loop would then have passed without a
    // single comparison.
    EXPECT_TRUE(checked);
}

TEST_F(ModelTest, ModelsLoadFromBuiltInContentAndFromBundles) {
    // The shipped models are what the generator makes now, and load by path.
    for (const auto& entry : PaperModels::Catalogue()) {
        std::ifstream in(Platform::ContentPath() / entry.path, std::ios::binary);
        // The extra parentheses stop the line from being parsed as a function declaration. A file
        // that cannot be opened gives an empty vector, which then differs from the built bytes.
        std::vector<uint8_t> committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(committed, entry.build()) << entry.path << " is stale: run plyfold_modelgen (docs/content.md)";
    }
    auto loaded = Resources::Load<Model>("Models/PaperFox");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name(), "PaperFox");
    // Compares pointers: while the first result is held, a second load by the same path returns
    // that very object.
    EXPECT_EQ(Resources::Load<Model>("Models/PaperFox"), loaded);
    EXPECT_TRUE(Resources::Load<Mesh>("Models/PaperFox"));  // its parts are sub-assets
    EXPECT_TRUE(Resources::Load<AnimatorController>("Models/PaperFox"));

    AssetBundleWriter writer("animals/fox");
    writer.Add("PaperFox", "Model", PaperModels::PaperFox());
    auto bundle = AssetBundle::LoadFromMemory(writer.Build());
    ASSERT_TRUE(bundle);
    auto fromBundle = bundle->LoadAsset<Model>("PaperFox");
    ASSERT_TRUE(fromBundle);
    EXPECT_EQ(fromBundle->clips().size(), 3u);
    bundle->Unload(true);
}

TEST_F(ModelTest, ATextModelReadsItsBuffersFromItsOwnFolderOnly) {
    testing_support::TempDir dir;
    auto previous = Platform::ContentPath();
    Platform::SetContentPath(dir.path());
    std::filesystem::create_directories(dir.path() / "Models");
    // The ground tile rewritten as a text model whose buffer sits beside it as tile.bin.
    std::vector<uint8_t> glb = PaperModels::GroundTile();
    // Binary glTF starts with a 12-byte header; the JSON chunk's length is at 12, its type at 16
    // and its text at 20. With 400 bytes of JSON, the text ends at 420 and, after the next chunk's
    // 8-byte header, the buffer starts at 428.
    uint32_t jsonLength;
    std::memcpy(&jsonLength, glb.data() + 12, 4);
    std::string json(glb.begin() + 20, glb.begin() + 20 + jsonLength);
    std::vector<uint8_t> bin(glb.begin() + 20 + jsonLength + 8, glb.end());
    auto at = json.find("\"buffers\":[{");
    ASSERT_NE(at, std::string::npos);
    // The search text is 12 characters long, so the insertion lands just inside the opening brace,
    // and the trailing comma separates it from the fields already there.
    json.insert(at + 12, "\"uri\":\"tile.bin\",");
    std::ofstream(dir.path() / "Models" / "Tile.gltf") << json;
    std::ofstream(dir.path() / "Models" / "tile.bin", std::ios::binary).write(reinterpret_cast<const char*>(bin.data()), static_cast<std::streamsize>(bin.size()));
    auto model = Resources::Load<Model>("Models/Tile");
    ASSERT_TRUE(model);
    EXPECT_GE(model->FindNode("PropMarker"), 0);

    // The same file one folder up no longer finds its buffer (it does not look elsewhere).
    std::filesystem::copy_file(dir.path() / "Models" / "Tile.gltf", dir.path() / "Moved.gltf");
    EXPECT_FALSE(Resources::Load<Model>("Moved"));
    EXPECT_TRUE(log.Contains("Cannot read Moved as Model"));
    Platform::SetContentPath(previous);
}
