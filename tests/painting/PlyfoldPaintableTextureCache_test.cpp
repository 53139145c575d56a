/*
 * Checks the cache that keeps paint and icon files as textures, from loading at start-up through
 * saving to discarding. The cache loads the data folder when its instance is first asked for, so
 * the start-up tests write their files before they touch cache(). Later saves go through the
 * cache, which updates both the file and the texture already handed out. The last test follows a
 * render id that points out of the data folder through the rendering setup and the path functions,
 * and checks that no file out there is read or written.
 */
#include <gtest/gtest.h>

#include "AppearanceTestSupport.h"
#include "data/GameJsonSerializationSettings.h"
#include "engine/json/Json.h"
#include "painting/PaintFile.h"
#include "painting/PlyfoldPaintableTextureCache.h"
#include "painting/PlyfoldRenderingSetup.h"
#include "painting/SpecialPaintFile.h"

#include <filesystem>
#include <fstream>

using namespace appearance_test;
using plyfold::PaintFile;
using plyfold::PlyfoldPaintableTextureCache;

namespace {

class PaintableTextureCacheTest : public AppearanceTest {
protected:
    // The first call in a test makes the instance and loads the folder, so files written after it
    // are not part of the start-up load.
    static PlyfoldPaintableTextureCache& cache() { return *PlyfoldPaintableTextureCache::Instance(); }
};

}  // namespace

TEST_F(PaintableTextureCacheTest, StartUpLoadsEveryPaintAndIconFileButNoSpecialPaintRecord) {
    const std::string front = DataPath(kCatId + "_0__PaintableTex.paint");
    const std::string icon = DataPath(kCatId + "_icon.paint");
    ASSERT_TRUE(PaintFile::Write(front, Png(4, 2, 10)));
    ASSERT_TRUE(PaintFile::Write(icon, Png(8, 8, 20)));
    ASSERT_TRUE(plyfold::SpecialPaintFile::Write(DataPath(kCatId + "_0__SpecialPaintMap.sppaint"), {}));
    // The extension is right but the content is not, so this file is opened, logged and left out.
    // notes.txt has another extension and the .sppaint record is not a texture, which leaves two
    // of the five files.
    std::ofstream(DataPath(kDogId + "_0__PaintableTex.paint")) << "not a paint file";
    std::ofstream(DataPath("notes.txt")) << "x";

    EXPECT_EQ(cache().cache.Count(), 2u);
    ASSERT_TRUE(cache().Find(front));
    EXPECT_EQ(cache().Find(front)->width(), 4);
    EXPECT_EQ(cache().Find(front)->height(), 2);
    // The last argument of Png() comes back as the first pixel byte, which is how these tests tell
    // one picture from another.
    EXPECT_EQ(cache().Find(front)->pixels()[0], 10);
    EXPECT_FALSE(cache().Find(front)->mipmaps());
    EXPECT_TRUE(cache().Find(icon));
    EXPECT_EQ(cache().GetPaintableIconPath(kCatId), icon);
    // An unpainted instance's icon has the bare name.
    EXPECT_EQ(cache().GetPaintableIconPath(""), DataPath("_icon.paint"));
    EXPECT_TRUE(log.Contains("save serialization error"));
}

// Enough files for the decoding to be shared out between threads: each texture must still get
// its own file's pixels, and a framed file whose picture is broken is skipped alone.
TEST_F(PaintableTextureCacheTest, AStartUpWithManyPaintFilesGivesEachTextureItsOwnPicture) {
    constexpr int kFiles = 100;
    std::vector<std::string> paths;
    for (int i = 0; i < kFiles; ++i) {
        // Starting at 100 gives names p100 to p199, so the broken file i == 41 is p141, the name
        // expected in the log below.
        paths.push_back(DataPath("p" + std::to_string(100 + i) + ".paint"));
        // Widths run from 3 to 7 and the pixel value is i itself, which stays below 256, so a
        // texture that got another file's picture shows up at once.
        std::vector<uint8_t> png = Png(3 + i % 5, 2, static_cast<uint8_t>(i));
        // The cut is made before PaintFile::Write frames the bytes, so the frame is intact and the
        // failure comes only when the picture is decoded.
        if (i == 41) png.resize(png.size() / 2);  // framed correctly, but the picture is cut short
        ASSERT_TRUE(PaintFile::Write(paths.back(), png));
    }

    // One broken picture costs one entry: 100 files give 99 textures.
    EXPECT_EQ(cache().cache.Count(), static_cast<size_t>(kFiles - 1));
    for (int i = 0; i < kFiles; ++i) {
        std::shared_ptr<engine::Texture2D> texture = cache().Find(paths[i]);
        if (i == 41) {
            EXPECT_FALSE(texture);
            continue;
        }
        ASSERT_TRUE(texture) << paths[i];
        EXPECT_EQ(texture->width(), 3 + i % 5);
        EXPECT_EQ(texture->pixels()[0], i);
        EXPECT_EQ(texture->name(), "p" + std::to_string(100 + i));
    }
    EXPECT_TRUE(log.Contains("p141.paint holds no picture"));
}

TEST_F(PaintableTextureCacheTest, ASaveRefreshesTheCachedTextureInPlaceEvenWhenItsSizeChanges) {
    // The name joins id, group and texture name with underscores. The double underscore in the
    // expected path is the joining one followed by the one that begins _PaintableBackTex.
    const std::string path = cache().GetSaveTextureFullPath(*PlyfoldPaintableTextureCache::PaintFileName(kCatId, 1, "_PaintableBackTex"));
    EXPECT_EQ(path, DataPath(kCatId + "_1__PaintableBackTex.paint"));
    ASSERT_TRUE(cache().SavePaintFile(path, Png(2, 2, 30)));
    std::shared_ptr<engine::Texture2D> texture = cache().Find(path);
    ASSERT_TRUE(texture);
    ASSERT_TRUE(cache().SavePaintFile(path, Png(16, 8, 40)));
    // The pointer itself is compared. Putting a new texture in the cache would pass a check on
    // size and pixels, yet leave materials with the old paint.
    EXPECT_EQ(cache().Find(path), texture) << "materials holding the texture see the new paint";
    EXPECT_EQ(texture->width(), 16);
    EXPECT_EQ(texture->height(), 8);
    EXPECT_EQ(texture->pixels()[0], 40);
    EXPECT_EQ(PaintFile::Read(path), Png(16, 8, 40));
    cache().DiscardTexture(path);
    EXPECT_FALSE(cache().Find(path));
}

TEST_F(PaintableTextureCacheTest, AFailedPaintWriteChangesNeitherTheCacheNorTheFile) {
    const std::string path = DataPath(kCatId + "_0__PaintableTex.paint");
    ASSERT_TRUE(cache().SavePaintFile(path, Png(2, 2, 30)));
    // Held across the failed save, so the checks below can tell an untouched texture from one that
    // was replaced or refilled.
    std::shared_ptr<engine::Texture2D> texture = cache().Find(path);
    // The data folder taken away under the game stands for a disk that refuses the write.
    const std::filesystem::path moved = root.path() / "moved";
    std::filesystem::rename(dataDir, moved);
    EXPECT_FALSE(cache().SavePaintFile(path, Png(4, 4, 99)));
    EXPECT_EQ(cache().Find(path), texture);
    // The refused picture is 4 wide with value 99. Still finding 2 and 30 shows that the texture
    // is not changed when the write fails.
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->pixels()[0], 30);
    // The old file is read where the folder was moved to, since its usual path does not exist at
    // this moment.
    EXPECT_EQ(PaintFile::Read((moved / (kCatId + "_0__PaintableTex.paint")).string()), Png(2, 2, 30));
    // The folder gets its name back before the fixture is torn down.
    std::filesystem::rename(moved, dataDir);
}

TEST_F(PaintableTextureCacheTest, ACraftedSaveWithRenderIdOutsideTheDataFolderReadsAndWritesNothingThere) {
    // A save (or a cloud copy) whose records name a path two folders up, with paint files
    // waiting there to be picked up.
    const std::string text = R"({"renderDataCollection":{"renderData":{"../../x":
        {"id":"../../x","paintableId":"../../x","specialPaintEnabled":true,"active":"True"}}}})";
    // The record goes through the save file's own deserializer settings and is then put into the
    // live collection, so the id arrives just as a loaded save would bring it.
    save().renderDataCollection.renderData.Set(
        "../../x", engine::json::Deserialize<plyfold::GameSave>(
                       text, plyfold::GameJsonSerializationSettings::SaveFileJsonSerializationSettings())
                       .renderDataCollection.renderData["../../x"]);
    const std::filesystem::path bait = root.path() / "outer" / "x_0__PaintableTex.paint";
    // This is a valid paint file. If the model stays unpainted, it is because the id was refused
    // and not because the picture could not be read.
    ASSERT_TRUE(PaintFile::Write(bait.string(), Png(2, 2, 77)));
    ASSERT_TRUE(plyfold::SpecialPaintFile::Write((root.path() / "outer" / "x_0__SpecialPaintMap.sppaint").string(), {}));
    // Taken after the waiting files are written and before anything uses the id, so the comparison
    // at the end shows only what the game code did.
    const std::vector<std::string> before = FilesOutsideData();

    engine::GameObject* model = engine::GameObject::Create("model");
    engine::GameObject* body = Child(model, "body");
    body->AddComponent<engine::MeshRenderer>()->set_sharedMaterials({PaperMaterial("paper")});
    auto* setup = model->AddComponent<plyfold::PlyfoldRenderingSetup>();
    setup->Setup("../../x", body);
    // A frame is run so that work the setup leaves for later has also happened before the checks.
    Frame();

    const auto& material = *body->GetComponent<engine::MeshRenderer>()->materials()[0];
    EXPECT_EQ(material.values().count("_PaintableTex"), 0u) << "no paint was put on the model";
    for (const auto& [key, texture] : cache().cache) EXPECT_EQ(key.find(".."), std::string::npos) << key;
    EXPECT_FALSE(setup->specialPaintData.has_value());
    EXPECT_TRUE(log.Contains("[PlyfoldRender] Refused render id '../../x'"));

    // The painter's save of such a record names no file at all.
    EXPECT_FALSE(PlyfoldPaintableTextureCache::PaintFileName("../../x", 0, "_PaintableTex").has_value());
    // Each path function refuses the id by itself, with an empty path, so the result does not
    // depend on PaintFileName having been asked first.
    EXPECT_EQ(cache().GetSaveTextureFullPath("../../x_0__PaintableTex"), "");
    EXPECT_EQ(cache().GetSpecialPaintDataPath("../../x_0__SpecialPaintMap"), "");
    EXPECT_EQ(cache().GetPaintableIconPath("../../x"), "");
    // The refused path is handed straight to the save, which fails and reports false, so a caller
    // that does not look at the path still writes no file.
    EXPECT_FALSE(cache().SavePaintFile(cache().GetSaveTextureFullPath("../../x_0__PaintableTex"), Png(2, 2, 1)));
    EXPECT_FALSE(PlyfoldPaintableTextureCache::SaveSpecialPaintFile(cache().GetSpecialPaintDataPath("../../x"), {}));
    EXPECT_EQ(FilesOutsideData(), before);
    EXPECT_EQ(PaintFile::Read(bait.string()), Png(2, 2, 77));
}
