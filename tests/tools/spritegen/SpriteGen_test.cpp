/*
 * Checks the sprite generator in layers, from the coverage of a single shape up to the files it
 * writes. Shapes are filled into masks whose area and pixels can be worked out by hand, and one
 * painted piece is probed at chosen pixels. The catalogue is then held against the JSON tables,
 * templates and scenes in the content folder, with small helpers turning tables and asset sets
 * into names that can be looked up. The writer is checked through its in-memory file map and
 * through one real write to a temporary folder. The tests share no state, but the catalogue tests
 * need the content folder on disk.
 */
#include "spritegen/CoverageMask.h"
#include "spritegen/PaperPainter.h"
#include "spritegen/SpriteBundleWriter.h"
#include "spritegen/SpriteCatalogue.h"
#include "spritegen/VectorShapes.h"
#include "engine/core/EnumInfo.h"
#include "modes/DecoType.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <regex>
#include <set>

namespace fs = std::filesystem;
using plyfold::spritegen::CoverageMask;
using plyfold::spritegen::PaperPainter;
using plyfold::spritegen::PaperPiece;
using plyfold::spritegen::Polygon;
using plyfold::spritegen::SpriteBundleWriter;
using plyfold::spritegen::SpriteCatalogue;
using plyfold::spritegen::VectorShapes;

namespace {

// ---- coverage: the area a shape covers, exact at straight edges ----------------------------

struct AreaCase {
    const char* name;
    std::vector<Polygon> polygons;
    // In pixels, counting only what lies on the 64 by 64 canvas.
    double area;
    // Tight for upright edges, wider for the circle and the triangle, whose edges cut pixels at a
    // slant; zero demands an exact match.
    double tolerance;
};

// The expected areas follow from the corners: the sliver is 0.4 wide and 10 high, so 4; the
// overlapping squares give 400 + 400 - 200 = 600; the 20 by 20 square around the origin keeps only
// its 10 by 10 quarter on the canvas, so 100.
TEST(CoverageMaskTest, FilledAreaMatchesTheShape) {
    const AreaCase cases[] = {
        {"pixel-aligned square", {VectorShapes::Rect({4, 4}, {14, 14})}, 100.0, 1e-3},
        {"square on half pixels", {VectorShapes::Rect({2.5f, 2.5f}, {12.5f, 12.5f})}, 100.0, 1e-3},
        {"thin sliver inside one pixel column", {VectorShapes::Rect({5.2f, 1}, {5.6f, 11})}, 4.0, 1e-3},
        {"circle", {VectorShapes::Circle({32, 32}, 20, 256)}, std::numbers::pi * 400.0, 4.0},
        {"triangle", {{glm::vec2(0, 0), glm::vec2(40, 0), glm::vec2(0, 40)}}, 800.0, 2.0},
        // Overlaps count once (non-zero rule), not twice.
        {"two overlapping squares", {VectorShapes::Rect({0, 0}, {20, 20}), VectorShapes::Rect({10, 0}, {30, 20})}, 600.0, 1e-3},
        {"shape partly off the canvas", {VectorShapes::Rect({-10, -10}, {10, 10})}, 100.0, 1e-3},
        {"reversed winding fills the same", {{glm::vec2(4, 4), glm::vec2(4, 14), glm::vec2(14, 14), glm::vec2(14, 4)}}, 100.0, 1e-3},
        {"degenerate polygon fills nothing", {{glm::vec2(1, 1), glm::vec2(20, 20)}}, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        const CoverageMask mask = CoverageMask::Fill(64, 64, c.polygons);
        EXPECT_NEAR(mask.Area(), c.area, c.tolerance) << c.name;
        // Area is a sum and could hide a pixel counted twice, so each one is held to full
        // coverage. The fatal check stops at the first bad pixel instead of reporting up to 4096.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) ASSERT_LE(mask.At(x, y), 1.0f) << c.name;
    }
}

// Pixel x spans x to x + 1. The left edge at 2.5 leaves half of column 2 covered, and the right
// edge at 5.25 a quarter of column 5.
TEST(CoverageMaskTest, EdgePixelsArePartlyCovered) {
    const CoverageMask mask = CoverageMask::Fill(8, 8, {VectorShapes::Rect({2.5f, 0}, {5.25f, 8})});
    EXPECT_FLOAT_EQ(mask.At(1, 3), 0.0f);
    EXPECT_FLOAT_EQ(mask.At(2, 3), 0.5f);
    EXPECT_FLOAT_EQ(mask.At(3, 3), 1.0f);
    EXPECT_FLOAT_EQ(mask.At(5, 3), 0.25f);
    EXPECT_FLOAT_EQ(mask.At(6, 3), 0.0f);
    EXPECT_FLOAT_EQ(mask.At(-1, 3), 0.0f) << "outside the canvas reads as empty";
}

TEST(CoverageMaskTest, GrowShiftAndCombine) {
    const CoverageMask square = CoverageMask::Fill(32, 32, {VectorShapes::Rect({10, 10}, {20, 20})});
    const CoverageMask grown = square.Dilate(2.0f);
    // Four sides of length 10 grown by 2 add 80, so the bound is 100 + 80 - 1 = 179; whatever the
    // corners add comes on top.
    EXPECT_GT(grown.Area(), square.Area() + 4 * 10 * 2 - 1) << "grown by about the radius on every side";
    // The left edge moves from 10 to 8, so column 8 is the first full one. Column 6 is clear of
    // the new edge, and column 7 is left unchecked.
    EXPECT_FLOAT_EQ(grown.At(8, 15), 1.0f);
    EXPECT_FLOAT_EQ(grown.At(6, 15), 0.0f);
    // The square filled columns 10 to 19 and now fills 13 to 22, so column 22 is the last one
    // covered.
    EXPECT_NEAR(square.Shift(3, 0).At(22, 15), 1.0f, 1e-6);
    EXPECT_NEAR(square.Shift(30, 0).Area(), 0.0, 1e-6) << "what leaves the canvas is lost";
    // The difference of the areas holds only because the square lies wholly inside the grown mask.
    EXPECT_NEAR(grown.Subtract(square).Area(), grown.Area() - square.Area(), 1e-3);
    EXPECT_NEAR(grown.Intersect(square).Area(), square.Area(), 1e-3);
    // The square is at least 10 pixels from each canvas edge, which leaves the blur room to spread
    // without losing coverage over the side.
    EXPECT_NEAR(square.Blur(2).Area(), square.Area(), 1e-2) << "a blur keeps the coverage";
    EXPECT_THROW(square.Union(CoverageMask(16, 16)), std::invalid_argument);
    EXPECT_THROW(CoverageMask(0, 10), std::invalid_argument);
}

// ---- the painter: paper border, shadow, facets ----------------------------------------------

TEST(PaperPainterTest, PieceHasBorderShadowAndTwoFacets) {
    PaperPainter::Style style;
    // Without grain, neighbouring pixels of a facet differ by shading alone, so single pixels can
    // be compared.
    style.grain = false;
    PaperPainter painter(64, 64, style);
    PaperPiece piece;
    // Shapes are given in fractions of the drawing area, which is 48 pixels wide inside a margin
    // of 8. So 0.2 lands at 8 + 0.2 * 48 = 17.6 and 0.8 at 46.4.
    piece.shapes = {VectorShapes::Rect({0.2f, 0.2f}, {0.8f, 0.8f})};
    piece.color = {0.2f, 0.4f, 0.8f, 1.0f};
    piece.foldDegrees = 0.0f;  // a horizontal crease: the lower half in shade
    painter.Add(piece);
    const auto rgba = painter.Render();
    ASSERT_EQ(rgba.size(), 64u * 64u * 4u);
    // Four bytes per pixel in RGBA order, row by row from the top.
    auto px = [&](int x, int y) { return &rgba[(static_cast<size_t>(y) * 64 + x) * 4]; };
    EXPECT_EQ(px(1, 1)[3], 0) << "the corner stays clear";
    // Both probes lie inside the piece, 8 pixels either side of the crease at 32. Blue is compared
    // because it is the piece's strongest channel.
    const uint8_t* upper = px(32, 24);
    const uint8_t* lower = px(32, 40);
    EXPECT_EQ(upper[3], 255);
    EXPECT_GT(upper[2], lower[2]) << "the far side of the fold is darker";
    // 17.6 is cut to 17, and 2 less gives column 15. The piece's own red is only 0.2, so a red
    // above 230 can't come from the piece.
    const int edge = static_cast<int>(8 + 0.2f * 48) - 2;  // inside the white border, left of the piece
    EXPECT_GT(px(edge, 32)[0], 230) << "white paper border";
    // 46.4 is cut to 46, and 5 more gives row 51. Alpha above 0 but under 128 tells the
    // see-through shadow from both the opaque border and the empty canvas.
    const int below = static_cast<int>(8 + 0.8f * 48) + 5;  // under the border: shadow only
    EXPECT_GT(px(32, below)[3], 0);
    EXPECT_LT(px(32, below)[3], 128);
}

// Each draw() call is rendered separately, so the two byte arrays match only if nothing varies
// between runs. The indices need a catalogue of at least two sprites.
TEST(PaperPainterTest, SameInputSameBytes) {
    for (size_t i : {size_t(0), size_t(1), SpriteCatalogue::Sprites().size() - 1}) {
        const auto& sprite = SpriteCatalogue::Sprites()[i];
        EXPECT_EQ(sprite.draw().Render(), sprite.draw().Render()) << sprite.path();
    }
}

// ---- the catalogue against the game's tables -------------------------------------------------

rapidjson::Document ReadJson(const fs::path& file) {
    // A file that can't be opened gives empty text and so a null document, with no error raised
    // here; callers that index "data" rely on the table being there.
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    return doc;
}

// Every string under one of `fields` in every record of every table.
std::set<std::string> TableValues(const std::set<std::string>& fields) {
    std::set<std::string> values;
    // A std::function rather than a plain lambda, because the walk calls itself for nested objects
    // and arrays.
    std::function<void(const rapidjson::Value&)> walk = [&](const rapidjson::Value& v) {
        if (v.IsObject()) {
            for (const auto& m : v.GetObject()) {
                // Empty strings are left out, so a record without an icon asks for none. The set
                // stores copies, which must outlive the document: it is a temporary that ends with
                // the walk call.
                if (m.value.IsString() && fields.count(m.name.GetString()) && m.value.GetStringLength() > 0) values.insert(m.value.GetString());
                walk(m.value);
            }
        } else if (v.IsArray()) {
            for (const auto& e : v.GetArray()) walk(e);
        }
    };
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(testing_support::BuildPaths::ContentDir()) / "GameData"))
        if (entry.path().extension() == ".json") walk(ReadJson(entry.path()));
    return values;
}

// An unknown set gives an empty map, which callers see as missing entries. If a key occurs twice
// in a set, the first entry is kept.
std::map<std::string, std::string> SetEntries(const std::string& bundle, const std::string& name) {
    for (const auto& set : SpriteCatalogue::AssetSets())
        if (set.bundle == bundle && set.name == name) return {set.entries.begin(), set.entries.end()};
    return {};
}

TEST(SpriteCatalogueTest, EveryIconTheTablesNameIsDrawn) {
    const auto uiIcons = SetEntries("gameassetset/common", "ui_icons");
    // Most tables name an icon by its id in the common icon set; the ticket table names its
    // icon by the sprite's own path.
    for (const std::string& id : TableValues({"icon", "iconId", "packageIcon"})) {
        if (SpriteCatalogue::Find(id)) continue;
        auto it = uiIcons.find(id);
        // Fatal, because the next line reads through the iterator.
        ASSERT_NE(it, uiIcons.end()) << id << " is no sprite and has no entry in ui_icons";
        EXPECT_NE(SpriteCatalogue::Find(it->second), nullptr) << id;
    }
    const auto currency = SetEntries("gameassetset/common", "currency");
    // The document is kept in a variable because the array looped over points into it; the tables
    // below are held for the same reason.
    auto currencies = ReadJson(fs::path(testing_support::BuildPaths::ContentDir()) / "GameData/CurrencyConfig/CurrencyConfigAsset.json");
    for (const auto& row : currencies["data"].GetArray())
        EXPECT_TRUE(currency.count(row["id"].GetString())) << row["id"].GetString() << " has no currency icon";
    const auto items = SetEntries("gameassetset/common", "virtualItem");
    auto itemTable = ReadJson(fs::path(testing_support::BuildPaths::ContentDir()) / "GameData/ItemConfig/ItemConfigAsset.json");
    for (const auto& row : itemTable["data"].GetArray()) EXPECT_TRUE(items.count(row["id"].GetString())) << row["id"].GetString();
    const auto decos = SetEntries("gameassetset/common", "decoIcon");
    EXPECT_TRUE(decos.count("default"));
    auto decoTable = ReadJson(fs::path(testing_support::BuildPaths::ContentDir()) / "GameData/DecoConfig/DecoConfigAsset.json");
    for (const auto& row : decoTable["data"].GetArray()) EXPECT_TRUE(decos.count(row["assetId"].GetString())) << row["assetId"].GetString();
    auto visuals = ReadJson(fs::path(testing_support::BuildPaths::ContentDir()) / "GameData/HabitatVisualConfig/HabitatVisualConfigAsset.json");
    // For habitats the asset id names a whole set, not an entry in a shared one, so the check is
    // that this set has entries.
    for (const auto& row : visuals["data"].GetArray())
        EXPECT_FALSE(SetEntries("gameassetset/habitat", row["assetId"].GetString()).empty()) << row["assetId"].GetString() << " has no icon set";
    auto animals = ReadJson(fs::path(testing_support::BuildPaths::ContentDir()) / "GameData/PlyfoldAnimalVisualConfig/PlyfoldAnimalVisualConfigAsset.json");
    for (const auto& row : animals["data"].GetArray())
        EXPECT_TRUE(SetEntries("gameassetset/plyfold", row["assetId"].GetString()).count("icon")) << row["assetId"].GetString() << " has no portrait";
    auto packages = ReadJson(fs::path(testing_support::BuildPaths::ContentDir()) / "GameData/ShopPackageConfig/ShopPackageConfigAsset.json");
    const auto shop = SetEntries("gameassetset/common", "shopPackage");
    for (const auto& row : packages["data"].GetArray()) EXPECT_TRUE(shop.count(row["id"].GetString())) << row["id"].GetString();
}

// Every sprite a shipped template names by its bundle path ("sprite": "ui/hud/shop") exists: the
// generator draws it, or it is a committed picture of a content bundle (the sample icons of
// "ui/icon") or of the built-in content. A missing one is drawn as a plain white box.
TEST(SpriteCatalogueTest, EverySpriteTheTemplatesNameExists) {
    const fs::path content(testing_support::BuildPaths::ContentDir());
    // Group 1 is the path. The opening quote belongs to the pattern, so a longer key that ends in
    // "sprite" does not match, and neither does an empty or null value.
    const std::regex sprite(R"re("sprite"\s*:\s*"([^"]+)")re");
    int named = 0;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        const auto ext = entry.path().extension();
        if (ext != ".template" && ext != ".scene") continue;
        std::ifstream in(entry.path());
        // The match iterators point into this string, so it has to live as long as the loop.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), sprite), end; it != end; ++it) {
            const std::string path = (*it)[1].str();
            ++named;
            // A path such as ui/hud/shop is tried as Bundles/ui/hud/shop.png and then as
            // ui/hud/shop.png, both under the content folder.
            const bool committed = fs::exists(content / "Bundles" / (path + ".png")) || fs::exists(content / (path + ".png"));
            EXPECT_TRUE(committed || SpriteCatalogue::Find(path) != nullptr)
                << entry.path().filename().string() << " names the sprite " << path << ", which nothing draws";
        }
    }
    // If the pattern stopped matching the templates, the loop would check nothing and pass; the
    // count prevents that.
    EXPECT_GT(named, 50) << "the templates' sprites were not found";
    RecordProperty("sprites_named", named);
}

TEST(SpriteCatalogueTest, NamesAreUniqueAndSlicedSpritesFitTheirBorders) {
    std::set<std::string> names;
    for (const auto& sprite : SpriteCatalogue::Sprites()) {
        EXPECT_TRUE(names.insert(sprite.name).second) << "two sprites named " << sprite.name << " (the shared icon set maps by name)";
        // Opposite borders are added and must stay below the size, so some middle is left to
        // stretch: at a width of 64, borders of 31 and 32 pass, while 32 and 32 fail.
        EXPECT_LT(sprite.border.x + sprite.border.z, static_cast<float>(sprite.width)) << sprite.path();
        EXPECT_LT(sprite.border.y + sprite.border.w, static_cast<float>(sprite.height)) << sprite.path();
    }
}

TEST(SpriteBundleWriterTest, WritesAtlasesAndSetsTheBundleToolTypes) {
    const auto files = SpriteBundleWriter::Make();
    ASSERT_TRUE(files.count("spriteatlas/icon_main.json"));
    ASSERT_TRUE(files.count("ui/common/COIN.png"));
    const auto& marker = files.at("spriteatlas/bundle.json");
    rapidjson::Document doc;
    // The length is passed because the file's bytes carry no terminating zero.
    doc.Parse(reinterpret_cast<const char*>(marker.data()), marker.size());
    ASSERT_TRUE(doc.IsObject());
    EXPECT_STREQ(doc["assets"]["icon_main"]["type"].GetString(), "SpriteAtlas");
    const auto& atlas = files.at("spriteatlas/hud.json");
    rapidjson::Document hud;
    hud.Parse(reinterpret_cast<const char*>(atlas.data()), atlas.size());
    ASSERT_TRUE(hud.IsObject());
    // An atlas lists its sprites by path without the extension, so ".png" is added to find the
    // file in the same map.
    for (const auto& path : hud["sprites"].GetArray()) EXPECT_TRUE(files.count(std::string(path.GetString()) + ".png")) << path.GetString();
    const auto& setMarker = files.at("gameassetset/common/bundle.json");
    rapidjson::Document sets;
    sets.Parse(reinterpret_cast<const char*>(setMarker.data()), setMarker.size());
    EXPECT_STREQ(sets["assets"]["currency"]["type"].GetString(), "GameAssetSet");
}

TEST(SpriteBundleWriterTest, WriteReplacesWhatAnEarlierRunLeft) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("spritegen_test_" + std::to_string(::getpid()));
    fs::create_directories(folder / "ui/common");
    // The stream is a temporary, so the file is closed and on disk before Write runs.
    std::ofstream(folder / "ui/common/stale.png") << "old";
    SpriteBundleWriter::Write({{"ui/common/a.png", {1, 2, 3}}}, folder);
    EXPECT_FALSE(fs::exists(folder / "ui/common/stale.png")) << "a removed sprite must not stay in the pack";
    EXPECT_EQ(fs::file_size(folder / "ui/common/a.png"), 3u);
    fs::remove_all(folder);
}

}  // namespace

// The selection sheet looks its tab icons up by tab name: every category tab and every island's
// animal filter has one, and every entry of every set names a sprite that is drawn.
TEST(SpriteCatalogueTest, TheSelectionSheetsTabsHaveTheirIcons) {
    const auto decoTabs = SetEntries("gameassetset/common", "decoTabs");
    EXPECT_TRUE(decoTabs.count("all"));
    // The names come from the enum itself, so a new DecoType value without a tab icon fails here.
    for (const auto& name : engine::Enum::Names<plyfold::DecoType>()) EXPECT_TRUE(decoTabs.count(std::string(name))) << name;
    const auto paintableTabs = SetEntries("gameassetset/common", "paintableTabs");
    auto islands = ReadJson(fs::path(testing_support::BuildPaths::ContentDir()) / "GameData/IslandConfig/IslandConfigAsset.json");
    for (const auto& row : islands["data"].GetArray()) EXPECT_TRUE(paintableTabs.count(row["id"].GetString())) << row["id"].GetString();
    // These filters are no rows of the island table, so they are listed by hand.
    for (const char* filter : {"all", "event", "gacha"}) EXPECT_TRUE(paintableTabs.count(filter)) << filter;
    for (const auto& set : SpriteCatalogue::AssetSets())
        for (const auto& [key, path] : set.entries) EXPECT_NE(SpriteCatalogue::Find(path), nullptr) << set.name << "/" << key;
}
