/*
 * Builds small object trees by hand and checks two helpers for animal models: one keeps a copy of
 * a model's skeleton under the cache, the other scales a model into a reference box. The skeleton
 * test shares one cache instance between all its models, so its later checks depend on what the
 * earlier calls stored. The fitting test works from plain numbers that can be followed on paper.
 */
#include "animals/AutoAjustModelScale.h"
#include "animals/PlyfoldModelBoneCache.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace {

using engine::GameObject;

class ModelPartsTest : public testing_support::EngineTest {
protected:
    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetParent(&parent->transform(), false);
        return go;
    }
    // A box mesh from lo to hi on a renderer of its own under parent.
    static GameObject* Box(GameObject* parent, const std::string& name, glm::vec3 lo, glm::vec3 hi) {
        GameObject* go = Child(parent, name);
        auto mesh = std::make_shared<engine::Mesh>(name);
        // Four corners are enough for the bounds: lo and hi are both among them, so the box spans
        // exactly lo to hi as long as lo is the smaller on each axis.
        mesh->SetVertices({lo, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, hi});
        go->AddComponent<engine::MeshFilter>()->set_sharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>();
        return go;
    }
};

TEST_F(ModelPartsTest, TheSkeletonIsCopiedOnlyForModelsWithAccessoriesAndOncePerName) {
    auto& cache = *plyfold::PlyfoldModelBoneCache::Instance();

    GameObject* plain = GameObject::Create("paper_dog");
    Child(Child(plain, "Bip001"), "Bip001 Spine");
    // The name is stored even when there is nothing to copy. A present key with an empty value
    // therefore means "looked at, no copy needed", which differs from a missing key.
    cache.CacheBone(plain);
    ASSERT_TRUE(cache.templateCache.contains("paper_dog"));
    EXPECT_FALSE(cache.templateCache.find("paper_dog")->get()) << "no accessory, nothing to keep";

    GameObject* dressed = GameObject::Create("paper_cat");
    // The skeleton root sits one level below the model here, under "body", so the search has to go
    // deeper than the direct children. The copy starts at "Bip001" itself, which is why its one
    // child is the head.
    GameObject* hips = Child(Child(dressed, "body"), "Bip001");
    Child(Child(hips, "Bip001 Head"), "head_accessory");
    cache.CacheBone(dressed);
    GameObject* copy = cache.templateCache.find("paper_cat")->get();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform().parent(), &cache.transform());
    ASSERT_EQ(copy->transform().children().size(), 1u);
    EXPECT_EQ(copy->transform().children()[0]->gameObject()->name(), "Bip001 Head");

    // A second animal of the same model keeps the first copy.
    GameObject* second = GameObject::Create("paper_cat");
    Child(Child(second, "Bip001"), "tail_accessory");
    cache.CacheBone(second);
    EXPECT_EQ(cache.templateCache.find("paper_cat")->get(), copy);
    // One child in total: the plain dog left no object under the cache, and the second cat, though
    // its skeleton differs, did not replace or add to the first copy.
    EXPECT_EQ(cache.transform().children().size(), 1u);

    // Accessories without a skeleton root keep none.
    GameObject* rootless = GameObject::Create("paper_fox");
    Child(rootless, "hat_accessory");
    cache.CacheBone(rootless);
    ASSERT_TRUE(cache.templateCache.contains("paper_fox"));
    EXPECT_FALSE(cache.templateCache.find("paper_fox")->get());
}

TEST_F(ModelPartsTest, ModelsAreFittedIntoTheReferenceBoxFromTheirOwnBounds) {
    GameObject* stand = GameObject::Create("stand");
    auto* fitter = stand->AddComponent<plyfold::AutoAjustModelScale>();
    GameObject* reference = Child(stand, "reference");
    // The reference is a child of the stand just like the model, and being inactive is what keeps
    // it from being scaled along with it.
    reference->SetActive(false);
    auto* box = reference->AddComponent<engine::BoxCollider>();
    box->set_size(glm::vec3(2.0f));
    reference->transform().set_localPosition(glm::vec3(0, 1, 0));
    fitter->refBounds = box;

    // A 4 x 1 x 1 model that stands far from its pivot: measured from the origin it would seem
    // 14 long and come out far too small.
    GameObject* model = Child(stand, "model");
    Box(model, "body", glm::vec3(10, 0, 0), glm::vec3(14, 1, 1));
    // Along x the body runs from 10 to 14, so its size is 4 and its center 12. The new collider
    // holds these unscaled values. For the height, the body's center at 0.5 becomes 0.2 after
    // scaling by 0.4, so the model moves to y = 1 - 0.2 = 0.8 to meet the reference's center.
    fitter->AjustModelScale();

    EXPECT_NEAR(model->transform().localScale().x, 0.4f, 1e-5f) << "2 / 4 x 0.8";
    auto* fitted = model->GetComponent<engine::BoxCollider>();
    ASSERT_NE(fitted, nullptr);
    EXPECT_NEAR(fitted->size().x, 4.0f, 1e-5f);
    EXPECT_NEAR(fitted->center().x, 12.0f, 1e-5f);
    EXPECT_NEAR(model->transform().localPosition().y, 1.0f - 0.5f * 1.0f * 0.4f, 1e-5f);
    EXPECT_FALSE(reference->GetComponent<engine::BoxCollider>() == nullptr) << "inactive children are skipped";
    EXPECT_EQ(reference->transform().localScale(), glm::vec3(1.0f));
}

}  // namespace
