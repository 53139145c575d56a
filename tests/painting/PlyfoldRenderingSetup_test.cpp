/*
 * Drives the component that dresses a model from its stored render record: paint files, paper
 * patterns, occlusion shading, special paint and equipment. A test puts the files and the record
 * in place, attaches the component to a small cat model, lets a frame pass and then inspects the
 * renderers' own materials and the objects under the marker. Later saves reach the component
 * through the render manager, so the same model can be checked again after its record changes. The
 * order matters, since the fixture fills in a record's fields after it has been announced.
 */
#include <gtest/gtest.h>

#include "AppearanceTestSupport.h"
#include "engine/assets/ObjectTemplate.h"
#include "painting/PaintFile.h"
#include "painting/PlyfoldEquipmentSetup.h"
#include "painting/PlyfoldPaintableTextureCache.h"
#include "painting/PlyfoldRenderingSetup.h"
#include "painting/SpecialPaintFile.h"

#include <string>
#include <vector>

using namespace appearance_test;
using plyfold::PlyfoldRenderData;
using plyfold::PlyfoldRenderingSetup;

namespace {

std::shared_ptr<engine::Texture2D> Tex(const std::string& name) {
    return std::make_shared<engine::Texture2D>(name, 1, 1, std::vector<uint8_t>(4, 0));
}

// The span only views the bytes of json, with no copy made here, so the string has to stay alive
// during the parse.
std::shared_ptr<engine::ObjectTemplate> Template(const std::string& name, const std::string& json) {
    return engine::ObjectTemplate::Parse(name, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
}

// A cat model as the animal entity carries it: the root with a marker, the skin object (the
// setup's target) whose renderer has a paper and an unlit slot, and a wing with a second paper slot.
class RenderingSetupTest : public AppearanceTest {
protected:
    void SetUp() override {
        AppearanceTest::SetUp();
        // The position column names a child object of the model. This cat has a hat_marker but
        // nothing called neck, so the scarf row is a known equipment with no place to go.
        content.WriteTable("AnimalEquipmentConfig", R"({"data":[
          {"name":"hat_red","id":"hat_red","position":"hat_marker","templateName":"hat_red"},
          {"name":"scarf","id":"scarf","position":"neck","templateName":"scarf"},
          {"name":"no_template","id":"no_template","position":"hat_marker","templateName":"missing"}]})");
        // The parent value is an index into the objects list, so brim becomes a child of hat; the
        // layer check on the hat's first child relies on it.
        plyfold::WorldContent::Provide("Equipments/hat_red",
                                       Template("hat_red", R"({"objects":[{"name":"hat"},{"name":"brim","parent":0}]})"));
        plyfold::WorldContent::Provide("Textures/PaperPattern/kraft", kraft);

        root = engine::GameObject::Create("cat");
        marker = Child(root, "hat_marker");
        body = Child(root, "body");
        wing = Child(body, "wing");
        bodyPaper = PaperMaterial("body_paper");
        // The body gets both occlusion textures while the wing gets only the first, so a record
        // with occIndex 1 takes occ1 on the body and must fall back to occ0 on the wing.
        bodyPaper->SetTexture("_OcclusionTexRef1", occ0);
        bodyPaper->SetTexture("_OcclusionTexRef2", occ1);
        unlit = std::make_shared<engine::Material>(other, "eyes");
        wingPaper = PaperMaterial("wing_paper");
        wingPaper->SetTexture("_OcclusionTexRef1", occ0);
        // The order fixes the paint numbers: the body's paper is 0, the unlit eyes are passed
        // over, and the wing's paper is 1 although it is the third material.
        body->AddComponent<engine::MeshRenderer>()->set_sharedMaterials({bodyPaper, unlit});
        wing->AddComponent<engine::MeshRenderer>()->set_sharedMaterials({wingPaper});
    }

    // Property names start with an underscore of their own, so slot 0 with _PaintableTex gives the
    // cat's id followed by "_0__PaintableTex.paint", with two underscores in the middle.
    std::string Paint(int slot, const std::string& property) {
        return DataPath(kCatId + "_" + std::to_string(slot) + "_" + property + ".paint");
    }

    // The component sits on the root but is given the body as its target, so equipment markers
    // that are siblings of the body can still be found. Tests that expect a record to be applied
    // store it before calling this.
    PlyfoldRenderingSetup* Attach() {
        auto* setup = root->AddComponent<PlyfoldRenderingSetup>();
        setup->Setup(kCatId, body);
        Frame();
        return setup;
    }

    // AddNewRenderData announces the record while it is still blank, and the fields set afterwards
    // are not announced. A model attached later reads them all; one already attached would need a
    // save. The filled paintableId is what makes the record count as painted.
    std::shared_ptr<PlyfoldRenderData> PaintedRecord() {
        std::shared_ptr<PlyfoldRenderData> record = manager().AddNewRenderData(kCatId);
        record->paintableId = kCatId;
        record->frontPaperPatternId = "kraft";
        record->occIndex = 1;
        record->equipmentDict.Set("hat_marker", "hat_red");
        return record;
    }

    // These go through materials(), the renderer's own copies, and not through the shared
    // materials built in SetUp, which have to stay unchanged.
    engine::Material& BodyMaterial() { return *body->GetComponent<engine::MeshRenderer>()->materials()[0]; }
    engine::Material& EyesMaterial() { return *body->GetComponent<engine::MeshRenderer>()->materials()[1]; }
    engine::Material& WingMaterial() { return *wing->GetComponent<engine::MeshRenderer>()->materials()[0]; }
    // Looks the texture up by file path, so comparing it with a material's texture shows that the
    // material holds the cached object itself and not a second load of the same file.
    std::shared_ptr<engine::Texture2D> Cached(const std::string& path) {
        return plyfold::PlyfoldPaintableTextureCache::Instance()->Find(path);
    }

    engine::GameObject* root = nullptr;
    engine::GameObject* marker = nullptr;
    engine::GameObject* body = nullptr;
    engine::GameObject* wing = nullptr;
    std::shared_ptr<engine::Material> bodyPaper, wingPaper, unlit;
    std::shared_ptr<engine::Texture2D> kraft = Tex("kraft"), occ0 = Tex("occ0"), occ1 = Tex("occ1");
};

}  // namespace

TEST_F(RenderingSetupTest, APaintedRecordPaintsEverySolidSlotAndSetsPaperShadingAndEquipment) {
    // Three of the four possible files are written. The back of slot 1 is left out on purpose, to
    // see that one missing file is logged and does not stop the rest.
    ASSERT_TRUE(plyfold::PaintFile::Write(Paint(0, "_PaintableTex"), Png(2, 2, 10)));
    ASSERT_TRUE(plyfold::PaintFile::Write(Paint(0, "_PaintableBackTex"), Png(2, 2, 11)));
    ASSERT_TRUE(plyfold::PaintFile::Write(Paint(1, "_PaintableTex"), Png(2, 2, 12)));
    std::shared_ptr<PlyfoldRenderData> record = PaintedRecord();
    // Set before attaching, because the equipment takes the model's layer when it is created; 5
    // must then show up on the hat and on its child.
    root->set_layer(5);
    PlyfoldRenderingSetup* setup = Attach();

    EXPECT_EQ(setup->renderData, record);
    // Paint: the solid materials are numbered across renderers; the unlit slot is not counted.
    EXPECT_EQ(BodyMaterial().GetTexture("_PaintableTex"), Cached(Paint(0, "_PaintableTex")));
    EXPECT_EQ(BodyMaterial().GetTexture("_PaintableBackTex"), Cached(Paint(0, "_PaintableBackTex")));
    EXPECT_EQ(WingMaterial().GetTexture("_PaintableTex"), Cached(Paint(1, "_PaintableTex")));
    EXPECT_EQ(EyesMaterial().values().count("_PaintableTex"), 0u);
    // Slot 1 has no back paint: the error is told, and the record keeps its paint for good.
    EXPECT_TRUE(log.Contains("Texture " + Paint(1, "_PaintableBackTex") + " not found"));
    EXPECT_EQ(record->paintableId, kCatId);
    // Paper on the front of both paper slots; no back pattern.
    EXPECT_EQ(BodyMaterial().GetTexture("_PaperTex"), kraft);
    EXPECT_EQ(WingMaterial().GetTexture("_PaperTex"), kraft);
    EXPECT_EQ(BodyMaterial().GetTexture("_PaperBackTex"), nullptr);
    // Shading variant 1, falling back to variant 0 where the material has no variant 1.
    EXPECT_EQ(BodyMaterial().GetTexture("_AlbedoTex"), occ1);
    EXPECT_EQ(WingMaterial().GetTexture("_AlbedoTex"), occ0);
    // Each model works on its own copies: the template's materials stay as authored.
    EXPECT_EQ(bodyPaper->values().count("_PaintableTex"), 0u);
    EXPECT_EQ(bodyPaper->values().count("_AlbedoTex"), 0u);
    // Equipment under its marker, on the model's layer, at the marker's place.
    auto* equipment = root->GetComponent<plyfold::PlyfoldEquipmentSetup>();
    ASSERT_EQ(equipment->equips.size(), 1u);
    engine::GameObject* hat = equipment->equips[0].get();
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->transform().parent(), &marker->transform());
    EXPECT_EQ(hat->layer(), 5);
    EXPECT_EQ(hat->transform().GetChild(0)->gameObject()->layer(), 5);
    EXPECT_EQ(hat->transform().localPosition(), glm::vec3(0.0f));
}

TEST_F(RenderingSetupTest, EveryStoreOfItsOwnRecordReappliesItAndOnlyThat) {
    std::shared_ptr<PlyfoldRenderData> record = PaintedRecord();
    Attach();
    auto* equipment = root->GetComponent<plyfold::PlyfoldEquipmentSetup>();
    ASSERT_EQ(equipment->equips.size(), 1u);
    // A Ref follows the object's lifetime, so after the save it can show that this very hat is
    // gone, which a raw pointer could not.
    engine::Ref<engine::GameObject> hat = equipment->equips[0];

    // This store is announced on the same stream, so the component has to compare the id with its
    // own; otherwise the hat would be rebuilt and the pointers would differ.
    manager().AddNewRenderData(kDogId);
    EXPECT_EQ(equipment->equips[0].get(), hat.get()) << "another render id is not applied here";

    // Working on a copy leaves the stored record alone until the save, which then delivers all the
    // changes in a single announcement.
    std::shared_ptr<PlyfoldRenderData> copy = record->Copy();
    copy->equipmentDict.Remove("hat_marker");
    copy->equipmentDict.Set("neck", "scarf");        // no such marker
    copy->equipmentDict.Set("hat_marker", "");       // no equipment
    copy->occIndex = 0;
    copy->frontPaperPatternId.clear();
    manager().SaveRenderData(copy);
    Frame();
    EXPECT_FALSE(hat.get()) << "the old equipment is destroyed";
    EXPECT_TRUE(equipment->equips.empty());
    EXPECT_EQ(BodyMaterial().GetTexture("_AlbedoTex"), occ0);
    // With the pattern id empty the kraft texture must be taken off again, not merely left from
    // the first application.
    EXPECT_EQ(BodyMaterial().GetTexture("_PaperTex"), nullptr);
}

// The record has a pattern and equipment but an empty paintableId, and that alone keeps everything
// from being applied, although renderData still points to it.
TEST_F(RenderingSetupTest, AnUnpaintedRecordOrNoRecordAppliesNothing) {
    std::shared_ptr<PlyfoldRenderData> record = manager().AddNewRenderData(kCatId);
    record->frontPaperPatternId = "kraft";
    record->equipmentDict.Set("hat_marker", "hat_red");
    PlyfoldRenderingSetup* setup = Attach();
    EXPECT_EQ(setup->renderData, record);
    // Counting the key is stricter than asking for a null texture: the property must never have
    // been set at all.
    EXPECT_EQ(BodyMaterial().values().count("_PaperTex"), 0u);
    EXPECT_EQ(root->GetComponent<plyfold::PlyfoldEquipmentSetup>(), nullptr);
    EXPECT_EQ(marker->transform().childCount(), 0u);

    // A second Setup with an id that has no stored record has to drop the cat's record, not keep
    // it from the first call.
    setup->Setup(kDogId, body);
    EXPECT_EQ(setup->renderData, nullptr);
}

TEST_F(RenderingSetupTest, SpecialPaintMapsAndTheirRecordAreApplied) {
    ASSERT_TRUE(plyfold::PaintFile::Write(Paint(0, "_SpecialPaintMap"), Png(2, 2, 3)));
    plyfold::PlyfoldSpecialPaintData data;
    data.specialPaintId[2] = 2;
    data.specialPaintType[2] = plyfold::PlyfoldSpecialPaintMode::Rainbow;
    // The record file shares its stem with the map of slot 0 and differs only in the extension.
    ASSERT_TRUE(plyfold::SpecialPaintFile::Write(DataPath(kCatId + "_0__SpecialPaintMap.sppaint"), data));
    std::shared_ptr<PlyfoldRenderData> record = PaintedRecord();
    record->specialPaintEnabled = true;
    PlyfoldRenderingSetup* setup = Attach();
    EXPECT_EQ(BodyMaterial().GetTexture("_SpecialPaintMap"), Cached(Paint(0, "_SpecialPaintMap")));
    // The value is optional and is filled from the record file; it is asserted first because the
    // next line dereferences it.
    ASSERT_TRUE(setup->specialPaintData.has_value());
    EXPECT_EQ(*setup->specialPaintData, data);
    // The wing's map is missing; the record keeps its special paint.
    EXPECT_TRUE(record->specialPaintEnabled);
}
