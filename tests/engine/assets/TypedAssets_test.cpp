/*
 * Loads sprites, textures, audio, text, bundles and manifests, and checks that good input comes
 * back with the right type and size while malformed input gives null, or an exception from the
 * bundle writer. Most inputs are made in memory: Bytes turns a string into a byte vector, and the
 * bundle, ZIP and PNG writers produce well-formed data that a test can use as it is or alter. Only
 * the first test reads built content, so it alone holds a ContentFolder.
 */
#include "support/BuildPaths.h"
#include <algorithm>
#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/ZipArchive.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/ImageEncoding.h"

using namespace engine;

namespace {

// The member initialiser runs before the constructor body, so previous holds the old path by the
// time the new one is set. The destructor puts it back even when an ASSERT leaves the test early.
struct ContentFolder {
    std::filesystem::path previous = Platform::ContentPath();
    ContentFolder() { Platform::SetContentPath(testing_support::BuildPaths::ContentDir()); }
    ~ContentFolder() { Platform::SetContentPath(previous); }
};

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

}  // namespace

TEST(TypedAssets, BuiltInResourcesLoadByTheirExtensionsType) {
    ContentFolder content;
    auto coin = Resources::Load<Sprite>("Bundles/ui/icon/COIN");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "COIN");
    EXPECT_EQ(coin->width(), 16);
    // Four bytes per pixel, 1024 in all.
    EXPECT_EQ(coin->texture()->pixels().size(), 16u * 16u * 4u);
    EXPECT_EQ(Resources::Load<Texture2D>("Bundles/ui/icon/HEART")->height(), 12) << "a sprite's texture is its sub-asset";
    EXPECT_EQ(Resources::Load("Bundles/ui/icon/COIN"), Resources::Load("Bundles/ui/icon/COIN")) << "one object while held";
    auto click = Resources::Load<AudioClip>("Bundles/audio/sfx/click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->channels(), 1);
    EXPECT_EQ(click->frequency(), 22050);
    // A quarter of a second at 22050 Hz is 5512.5 frames, and a clip holds whole frames, so the
    // length needs a tolerance.
    EXPECT_NEAR(click->length(), 0.25, 1e-3);
    EXPECT_NE(Resources::Load<TextAsset>("AssetBundleMetadataCollections"), nullptr);
    // The asset exists, as the check above shows, but is no sprite. A type mismatch gives null
    // just as a missing path does.
    EXPECT_EQ(Resources::Load<Sprite>("AssetBundleMetadataCollections"), nullptr);
    EXPECT_EQ(Resources::Load("Nothing/Here"), nullptr);
}

TEST(TypedAssets, DecodersRefuseBytesThatAreNotTheirFormat) {
    LogCapture log;
    EXPECT_EQ(Texture2D::Decode("x", Bytes("not a png")), nullptr);
    // Lengths are passed because a zero byte would end the string early, leaving the first with 5
    // bytes instead of 12. The first is a header with no chunks; the second announces a format
    // chunk of 0x7fffffff bytes within 20 bytes of data.
    for (const std::string& wav : {std::string("RIFF\x04\0\0\0WAVE", 12), std::string("RIFF....WAVEfmt \xff\xff\xff\x7f", 20),
                                   std::string("nothing")}) {
        EXPECT_EQ(AudioClip::FromWav("w", Bytes(wav)), nullptr);
    }
    EXPECT_EQ(AssetBundle::LoadFromMemory(Bytes("junk")), nullptr);
    // A ZIP without the index is no bundle.
    ZipWriter zip;
    zip.Add("a", Bytes("b"));
    EXPECT_EQ(AssetBundle::LoadFromMemory(zip.Finish()), nullptr);
    // Being valid JSON is not enough: a repeated bundle name is refused, and so is a hash with
    // characters that are not hex digits.
    EXPECT_EQ(AssetBundleManifest::Parse("m", Bytes(R"({"bundles": [{"name": "a"}, {"name": "a"}]})")), nullptr);
    EXPECT_EQ(AssetBundleManifest::Parse("m", Bytes(R"({"bundles": [{"name": "a", "hash": "xyz"}]})")), nullptr);
}

TEST(TypedAssets, BundlesKeepLoadedAssetsUsableUnlessUnloadedWithTheirObjects) {
    AssetBundleWriter w("things");
    w.Add("note", "TextAsset", Bytes("hello"));
    w.Add("other", "TextAsset", Bytes("world"));
    // The writer refuses a name already taken and the name "$index", and stays usable after both:
    // the bundle built next lists just the two notes.
    EXPECT_THROW(w.Add("note", "TextAsset", {}), ArgumentException);
    EXPECT_THROW(w.Add("$index", "TextAsset", {}), ArgumentException);
    auto bytes = w.Build();
    EXPECT_EQ(bytes, w.Build()) << "the same content gives the same bytes";

    auto bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name(), "things");
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"note", "other"}));
    auto note = bundle->LoadAsset<TextAsset>("note");
    EXPECT_EQ(note, bundle->LoadAsset<TextAsset>("note"));
    // Passing false leaves note usable because it was loaded earlier. The second asset was not, so
    // it can no longer be loaded.
    bundle->Unload(false);
    EXPECT_EQ(note->text(), "hello");
    EXPECT_EQ(bundle->LoadAsset("other"), nullptr);

    auto again = AssetBundle::LoadFromMemory(bytes);
    auto other = again->LoadAsset<TextAsset>("other");
    // Passing true also unloads the objects already given out. The pointer stays valid, but the
    // asset reports itself unloaded and holds no bytes.
    again->Unload(true);
    EXPECT_TRUE(other->IsUnloaded());
    EXPECT_TRUE(other->bytes().empty());
}

TEST(TypedAssets, ManifestDependenciesAreTransitiveInManifestOrderAndNeverTheBundleItself) {
    // Here a needs b, and b needs c and a, which makes a cycle. From a the walk reaches b, c and a
    // again; a is dropped and the rest follows manifest order, so the answer is c, b and not b, c.
    AssetBundleManifest m("m", {{"c", {}, {}}, {"a", {}, {"b"}}, {"b", {}, {"c", "a"}}});
    EXPECT_EQ(m.GetAllDependencies("a"), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(m.GetAllDependencies("b"), (std::vector<std::string>{"c", "a"}));
    EXPECT_TRUE(m.GetAllDependencies("unknown").empty());
    EXPECT_FALSE(m.GetAssetBundleHash("a").isValid());
    auto parsed = AssetBundleManifest::Parse("m", Bytes(m.ToJson()));
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(parsed->GetAllAssetBundles(), (std::vector<std::string>{"c", "a", "b"}));
    auto h = Hash128::Compute(Bytes("x"));
    EXPECT_EQ(Hash128::Parse(h.ToString()), h);
    // 128 bits at four bits per hex digit make 32 characters.
    EXPECT_EQ(h.ToString().size(), 32u);
}

TEST(TypedAssets, ImagesLargerThanTheLimitsAreRefusedFromTheirHeaderAlone) {
    // A real 2 x 2 image whose header is rewritten to claim another size: the refusal must come
    // before any pixel memory is asked for.
    std::vector<uint8_t> rgba(2 * 2 * 4, 200);
    const auto png = engine::ImageEncoding::EncodeToPNG(2, 2, rgba);
    // The size fields end at byte 24, so this keeps the writes below inside the data.
    ASSERT_GT(png.size(), 24u);
    ASSERT_NE(Texture2D::Decode("small", png), nullptr);
    struct Case {
        uint32_t width, height;
    };
    const Case cases[] = {{20000, 20000}, {Texture2D::kMaxSide + 1, 1}, {1, Texture2D::kMaxSide + 1}, {8192, 8192}};
    for (const Case& c : cases) {
        auto bytes = png;
        // A PNG holds its width in bytes 16 to 19 and its height in bytes 20 to 23, high byte
        // first, so the shift runs 24, 16, 8, 0. For 20000, which is 0x4e20, the bytes are 00 00
        // 4e 20.
        for (int i = 0; i < 4; ++i) {
            bytes[16 + i] = static_cast<uint8_t>(c.width >> (24 - 8 * i));
            bytes[20 + i] = static_cast<uint8_t>(c.height >> (24 - 8 * i));
        }
        EXPECT_EQ(Texture2D::Decode("huge", bytes), nullptr) << c.width << " x " << c.height;
    }
    // Whole images: the widest accepted, and one past it.
    for (int width : {Texture2D::kMaxSide, Texture2D::kMaxSide + 1}) {
        // One pixel of height keeps the data small even at the widest side. Header and pixels
        // agree here, so the width alone decides the outcome.
        std::vector<uint8_t> row(static_cast<size_t>(width) * 4, 90);
        auto decoded = Texture2D::Decode("row", engine::ImageEncoding::EncodeToPNG(width, 1, row));
        EXPECT_EQ(decoded != nullptr, width <= Texture2D::kMaxSide) << width;
    }
}

TEST(TypedAssets, AnImageWhoseFirstDataChunkIsEmptyIsRefused) {
    // Found by fuzzing: the decoder copied the empty chunk into a buffer it had not made yet.
    const std::vector<uint8_t> bytes = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x04, 0x08, 0x06, 0x00, 0x00, 0x00, 0xa9, 0xf1, 0x9e, 0x7e, 0x00,
        0x00, 0x00, 0x00, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x32, 0xc8, 0x15, 0x4e, 0x44, 0xae, 0x40, 0x60, 0x82};
    EXPECT_EQ(Texture2D::Decode("empty-data", bytes), nullptr);
    // An empty data chunk after real data is still a valid image.
    std::vector<uint8_t> rgba(2 * 2 * 4, 120);
    auto png = engine::ImageEncoding::EncodeToPNG(2, 2, rgba);
    const uint8_t iend[] = {'I', 'E', 'N', 'D'};
    // The search finds the letters of the tag, but a PNG chunk begins with a four-byte length
    // before them. Stepping back 4 puts the new chunk between the image data and the end chunk
    // instead of splitting the latter.
    auto at = std::search(png.begin(), png.end(), std::begin(iend), std::end(iend)) - 4;
    // With a length of 0 the checksum follows the tag directly and covers the tag alone.
    const uint8_t emptyIdat[] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xaf, 0x06, 0x1e};
    png.insert(at, std::begin(emptyIdat), std::end(emptyIdat));
    EXPECT_NE(Texture2D::Decode("trailing-empty-data", png), nullptr);
}
