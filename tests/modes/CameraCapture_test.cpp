// Photos: their gallery names, the pictures folder they land in, and the share file.
#include "../screens/ScreensFixture.h"

#include "engine/core/DateTime.h"
#include "engine/platform/PhotoGallery.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "modes/CameraCapture.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using testing_support::ScopedEnv;

using namespace plyfold;

namespace {

// The name holds two digits each for year, month, day, hour, minute and second. On a twelve-hour
// clock 21:07:05 and 09:07:05 give the same name, midnight and noon both read 12, and milliseconds
// are cut off rather than rounded up.
TEST(PhotoFileName, UsesTheTwelveHourClockInUtc) {
    struct Case {
        engine::DateTime utc;
        const char* name;
    };
    const std::vector<Case> cases = {
        {engine::DateTime(2026, 12, 18, 21, 7, 5, 0, engine::DateTimeKind::Utc), "Plyfold_261218090705.png"},
        {engine::DateTime(2026, 12, 18, 9, 7, 5, 0, engine::DateTimeKind::Utc), "Plyfold_261218090705.png"},
        {engine::DateTime(2026, 12, 18, 0, 0, 0, 0, engine::DateTimeKind::Utc), "Plyfold_261218120000.png"},
        {engine::DateTime(2026, 12, 18, 12, 30, 59, 0, engine::DateTimeKind::Utc), "Plyfold_261218123059.png"},
        {engine::DateTime(2009, 1, 2, 23, 59, 59, 999, engine::DateTimeKind::Utc), "Plyfold_090102115959.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(CameraCapture::PhotoFileName(c.utc), c.name);
}

// A file that cannot be opened yields an empty vector, which IsPng then rejects.
std::vector<uint8_t> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Compares the start of the data with the PNG signature. The size is tested first so the
// comparison cannot read past the end, and a file holding nothing beyond the signature does not
// count.
bool IsPng(const std::vector<uint8_t>& bytes) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() > 8 && std::equal(signature, signature + 8, bytes.begin());
}

// Places a camera and the capture component on one object, shrinks the screen and points the data
// folder at a temporary one, so photos and share files stay out of the real user folders.
class CameraCaptureTest : public screens_testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::Screen::SetSize(64, 32);
        // The data path is shared by the whole process, so the old one is kept for TearDown to put
        // back.
        previousData_ = engine::Platform::PersistentDataPath();
        engine::Platform::SetPersistentDataPath(data.path());
        auto* go = engine::GameObject::Create("CameraRig");
        captureCamera = go->AddComponent<engine::Camera>();
        capture = go->AddComponent<CameraCapture>();
    }
    void TearDown() override {
        engine::Platform::SetPersistentDataPath(previousData_);
        ScreensTest::TearDown();
    }
    // The photo of `when`, saved; the callback's answer.
    std::pair<bool, std::string> SaveAt(const engine::DateTime& when) {
        // Freezes the clock at the wanted moment, with the ticks copied into the provider. It
        // stays frozen after the return, so the calling test resets the provider when it is done.
        engine::DateTime::SetUtcNowProvider([t = when.Ticks()] { return t; });
        // The placeholder text makes a callback that never ran visible in a failed comparison. The
        // answer is read right after Save returns, so Save has to call back before returning.
        std::pair<bool, std::string> result{false, "<no callback>"};
        capture->Save([&](bool ok, const std::string& path) { result = {ok, path}; });
        return result;
    }

    // Home and data are separate folders, so a saved photo and the share file cannot be mistaken
    // for each other.
    testing_support::TempDir home{"plyfold-home"};
    testing_support::TempDir data{"plyfold-data"};
    engine::Camera* captureCamera = nullptr;
    CameraCapture* capture = nullptr;

private:
    std::filesystem::path previousData_;
};

TEST_F(CameraCaptureTest, ACaptureHasTheScreensPixelSizeAndReplacesTheLastOne) {
    auto first = capture->Capture();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 64);
    EXPECT_EQ(first->height(), 32);
    EXPECT_EQ(first->depth(), 16);
    EXPECT_EQ(captureCamera->targetTexture(), nullptr);  // the camera is handed back untargeted
    auto second = capture->Capture();
    EXPECT_NE(first, second);
    EXPECT_EQ(capture->renderTexture(), second);
}

TEST_F(CameraCaptureTest, APhotoGoesToThePicturesFolderOfTheUserDirsFile) {
    ScopedEnv homeEnv("HOME", home.path().string());
    // The variable would win over the user-dirs file, so it is cleared here. With the
    // configuration variable cleared too, the file is looked up under .config in the home folder.
    ScopedEnv pictures("XDG_PICTURES_DIR", std::nullopt);
    ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    std::filesystem::create_directories(home.path() / ".config");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before PicturesFolder reads it. The comment and the desktop entry must be passed over, and
    // $HOME must be replaced by the home path.
    std::ofstream(home.path() / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                                 "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                                 "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(engine::PhotoGallery::PicturesFolder(), home.path() / "Bilder");

    // Save works on the last capture, so one has to be taken first.
    capture->Capture();
    const auto [ok, path] = SaveAt(engine::DateTime(2026, 12, 18, 21, 7, 5, 0, engine::DateTimeKind::Utc));
    const auto expected = home.path() / "Bilder" / "Larkspire" / "Plyfold_261218090705.png";
    EXPECT_TRUE(ok);
    EXPECT_EQ(path, expected.string());
    EXPECT_TRUE(IsPng(ReadAll(expected)));
    // Gives later tests the real clock back.
    engine::DateTime::SetUtcNowProvider(nullptr);
}

TEST_F(CameraCaptureTest, ThePicturesFolderFallsBackToHomePicturesAndTheVariableWins) {
    ScopedEnv homeEnv("HOME", home.path().string());
    // Points at a folder that does not exist, so no user-dirs file can supply an answer.
    ScopedEnv config("XDG_CONFIG_HOME", (home.path() / "nowhere").string());
    {
        // Each block has its own variable object, so one setting ends before the next case begins.
        ScopedEnv pictures("XDG_PICTURES_DIR", std::nullopt);
        EXPECT_EQ(engine::PhotoGallery::PicturesFolder(), home.path() / "Pictures");
    }
    {
        ScopedEnv pictures("XDG_PICTURES_DIR", (home.path() / "Shots").string());
        EXPECT_EQ(engine::PhotoGallery::PicturesFolder(), home.path() / "Shots");
    }
    {
        // A relative answer would land wherever the game happens to run.
        ScopedEnv pictures("XDG_PICTURES_DIR", "Shots");
        EXPECT_EQ(engine::PhotoGallery::PicturesFolder(), home.path() / "Pictures");
    }
}

// Both saves use the same frozen second and would get the same name. The second must be given a
// different path instead of overwriting the first or failing.
TEST_F(CameraCaptureTest, PhotosOfTheSameSecondAreBothKept) {
    ScopedEnv homeEnv("HOME", home.path().string());
    ScopedEnv pictures("XDG_PICTURES_DIR", (home.path() / "Pictures").string());
    capture->Capture();
    const engine::DateTime when(2026, 3, 4, 5, 6, 7, 0, engine::DateTimeKind::Utc);
    const auto first = SaveAt(when);
    const auto second = SaveAt(when);
    EXPECT_TRUE(first.first);
    EXPECT_TRUE(second.first);
    EXPECT_NE(first.second, second.second);
    EXPECT_TRUE(std::filesystem::exists(first.second));
    EXPECT_TRUE(std::filesystem::exists(second.second));
    engine::DateTime::SetUtcNowProvider(nullptr);
}

// Without a picture the callbacks are not called at all, not even to report a failure, and no
// pictures folder is left behind.
TEST_F(CameraCaptureTest, WithoutACaptureNothingIsSavedOrShared) {
    ScopedEnv homeEnv("HOME", home.path().string());
    ScopedEnv pictures("XDG_PICTURES_DIR", (home.path() / "Pictures").string());
    bool called = false;
    capture->Save([&](bool, const std::string&) { called = true; });
    capture->Share([&](engine::ShareSheet::Result, const std::string&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(std::filesystem::exists(home.path() / "Pictures"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "output.png"));
}

TEST_F(CameraCaptureTest, SharingWritesOutputPngInTheDataFolderEachTime) {
    capture->Capture();
    std::vector<engine::ShareSheet::Result> results;
    capture->Share([&](engine::ShareSheet::Result r, const std::string&) { results.push_back(r); });
    const auto file = data.path() / "output.png";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(IsPng(ReadAll(file)));
    // A bigger screen makes a bigger picture, which replaces the first.
    const auto firstSize = std::filesystem::file_size(file);
    // The share file keeps one fixed name, so a changed size shows that the second picture took
    // the place of the first.
    engine::Screen::SetSize(640, 320);
    capture->Capture();
    capture->Share([&](engine::ShareSheet::Result r, const std::string&) { results.push_back(r); });
    EXPECT_NE(std::filesystem::file_size(file), firstSize);
    // Each share answers once; which result it gives is not fixed here.
    EXPECT_EQ(results.size(), 2u);
    // Either message is accepted, so the test does not depend on which way of sharing the machine
    // offers.
    EXPECT_TRUE(log.Contains("share_subject") || log.Contains("[ShareSheet] Would share"));
}

}  // namespace
