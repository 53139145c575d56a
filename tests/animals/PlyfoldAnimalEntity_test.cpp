/*
 * Checks one animal entity by itself, without the controller that normally hands it out. A small
 * tree of root, model, rig and body stands in for a real model, and Initialize has to find the
 * parts in it, bind the record and render id, and start the attached components. Calling
 * Initialize a second time plays the part of a return from the pool. The last two tests cover the
 * unfold sequence and the list of attached collector cells.
 */
#include "AnimalTestSupport.h"

#include "animals/IPlyfoldAnimalComponent.h"
#include "animals/PlyfoldAnimalEntity.h"
#include "animals/PlyfoldModelBoneCache.h"
#include "engine/anim/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace plyfold {
// A declaration is enough here, since the tests handle this type through pointers and never look
// inside it.
class InGameItemCollectorCell;
}  // namespace plyfold

namespace {

using plyfold::PlyfoldAnimalEntity;

// A per-animal part that records each set-up it is given.
class CountingPart : public engine::Component, public plyfold::IPlyfoldAnimalComponent {
public:
    std::vector<std::string>* calls = nullptr;
    std::string label;
    // With calls left null the part does nothing, so it can be attached before a test decides
    // where to record.
    void Initialize() override {
        if (calls) calls->push_back(label);
    }
};

class EntityTest : public animal_test::AnimalTest {
protected:
    // root (entity) > model > (animator, body with the skinned mesh, hat_accessory), like our models.
    PlyfoldAnimalEntity* MakeAnimal(engine::GameObject*& body) {
        engine::GameObject* root = engine::GameObject::Create("paper_cat");
        // The layer is set on the root alone. The body made below does not get it here, so finding
        // 7 on the body later shows that Initialize passed it on.
        root->set_layer(7);
        auto* entity = root->AddComponent<PlyfoldAnimalEntity>();
        engine::GameObject* model = engine::GameObject::Create("paper_cat_model");
        model->transform().SetParent(&root->transform(), false);
        engine::GameObject* rig = engine::GameObject::Create("rig");
        rig->transform().SetParent(&model->transform(), false);
        // The animator sits on the rig, one level below the model. The entity finds the model by
        // going from the animator to its parent, so this nesting matters.
        rig->AddComponent<engine::Animator>();
        body = engine::GameObject::Create("body");
        body->transform().SetParent(&model->transform(), false);
        body->AddComponent<engine::SkinnedMeshRenderer>();
        return entity;
    }
};

TEST_F(EntityTest, SettingUpFindsTheModelPartsAndStartsEveryPartEachTime) {
    engine::GameObject* body = nullptr;
    PlyfoldAnimalEntity* entity = MakeAnimal(body);
    std::vector<std::string> calls;
    // Two components of the same type are attached on purpose. A lookup that stops at the first
    // match would record "first" and miss "second".
    for (const char* label : {"first", "second"}) {
        auto* part = entity->gameObject()->AddComponent<CountingPart>();
        part->calls = &calls;
        part->label = label;
    }
    auto cat = Own("paper_cat", 1);
    entity->Initialize(cat, "render-a");
    EXPECT_EQ(entity->Data(), cat);
    EXPECT_EQ(entity->RenderId(), "render-a");
    ASSERT_NE(entity->animator(), nullptr);
    EXPECT_EQ(entity->modelGO()->name(), "paper_cat_model") << "the animator's parent is the model";
    EXPECT_EQ(entity->rendererGO(), body);
    EXPECT_EQ(body->layer(), 7) << "the skinned mesh is put on the entity's layer";
    EXPECT_TRUE(plyfold::PlyfoldModelBoneCache::Instance()->templateCache.contains("paper_cat_model"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    // Taken from the pool again: set up afresh with the new record.
    auto dog = Own("paper_dog", 1);
    // Both parts have to run again for the new record, so the two recorded calls become four. A
    // part set up only once would keep working for the cat.
    entity->Initialize(dog, "render-b");
    EXPECT_EQ(entity->Data(), dog);
    EXPECT_EQ(entity->RenderId(), "render-b");
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(EntityTest, WithoutAFoldModelTheAnimalSimplyStaysVisible) {
    engine::GameObject* body = nullptr;
    PlyfoldAnimalEntity* entity = MakeAnimal(body);
    entity->Initialize(Own("paper_cat", 1), "render-a");
    engine::Sequence unfold = entity->GetSpawnTween();
    // An empty sequence is a valid result that ends as soon as it starts. The controller's
    // presentation relies on this when an animal has no fold model.
    EXPECT_DOUBLE_EQ(unfold.Duration(), 0.0);
    EXPECT_TRUE(entity->gameObject()->activeSelf());
}

TEST_F(EntityTest, CollectorCellsAttachOnceAndDetachQuietly) {
    engine::GameObject* body = nullptr;
    PlyfoldAnimalEntity* entity = MakeAnimal(body);
    // Made-up addresses serve as two distinct identities. This works as long as the entity merely
    // stores and compares the pointers; following one of them would crash.
    auto* cell = reinterpret_cast<plyfold::InGameItemCollectorCell*>(0x10);
    auto* other = reinterpret_cast<plyfold::InGameItemCollectorCell*>(0x20);
    entity->AttachInGameItemCollectorCell(cell);
    // Attaching the same cell twice leaves one entry, so the single removal below is enough to
    // empty the list.
    entity->AttachInGameItemCollectorCell(cell);
    EXPECT_EQ(entity->attachedCell().size(), 1u);
    // A cell that was never attached is ignored, and the one that was stays in place.
    entity->RemoveInGameItemCollectorCell(other);
    EXPECT_EQ(entity->attachedCell().size(), 1u);
    entity->RemoveInGameItemCollectorCell(cell);
    EXPECT_TRUE(entity->attachedCell().empty());
}

}  // namespace
