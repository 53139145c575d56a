/*
 * Follows text from font lookup through tag parsing and line layout to the canvas batches that
 * draw it. Fonts come from one shared library, which also supplies fallback faces and the glyph
 * atlas. RichText cuts a string into styled spans, TextGenerator places one quad for each visible
 * character or picture, and the Text components hand those quads to the canvas. Most layout checks
 * use ranges, not exact values, because glyph sizes depend on the installed fonts.
 */
#include "UiFixture.h"

#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/PictureText.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

#include <algorithm>

using namespace engine;
using ui_testing::UiTest;

namespace {

struct Bounds {
    // Starts inside out, so the first quad sets both corners. With no quads it stays that way,
    // with min above max.
    glm::vec2 min{1e9f}, max{-1e9f};
};

Bounds QuadBounds(const TextGenerator& g) {
    Bounds b;
    for (const auto& q : g.quads()) {
        b.min = glm::min(b.min, q.min);
        b.max = glm::max(b.max, q.max);
    }
    return b;
}

TEST(FontLibraryTest, TheDefaultRoundedFaceAndItsBoldAndTheFallbacksAreInstalled) {
    auto& lib = FontLibrary::Instance();
    FontLibrary::Face regular = lib.Find("", false);
    ASSERT_NE(regular.font, nullptr) << "run scripts/setup-debian.sh: the font packages are missing";
    EXPECT_NE(regular.font->name().find("Quicksand"), std::string::npos);
    FontLibrary::Face bold = lib.Find("Fonts/Quicksand-Medium", true);
    ASSERT_NE(bold.font, nullptr);
    EXPECT_NE(bold.font->name().find("Quicksand-Bold"), std::string::npos);
    // A real bold face was found, so the regular one need not be thickened.
    EXPECT_FALSE(bold.synthesizeBold);
    // Japanese is not in the rounded face: a Noto face draws it.
    FontLibrary::Face cjk = lib.FaceFor(regular, 0x732B /* 猫 */, false);
    ASSERT_NE(cjk.font, nullptr);
    EXPECT_NE(cjk.font, regular.font);
    EXPECT_TRUE(cjk.font->HasCodepoint(0x732B));
}

TEST(FontLibraryTest, AMissingFontWarnsOnceAndTheDefaultStandsIn) {
    // Capturing starts before the first lookup. The library is shared between tests, so this name
    // should be looked up nowhere else, or the one warning might be spent earlier.
    LogCapture log;
    auto face = FontLibrary::Instance().Find("Fonts/NoSuchFont", false);
    FontLibrary::Instance().Find("Fonts/NoSuchFont", false);
    ASSERT_NE(face.font, nullptr);
    EXPECT_EQ(log.Count("No font named Fonts/NoSuchFont"), 1u);
}

struct RichCase {
    const char* input;
    const char* plain;
    size_t spans;
};

TEST(RichTextTest, TagsBecomeSpansAndBrokenTagsStayText) {
    // The text is cut into a new span at each change of style, so "a <b>bold</b> word" gives
    // three. A tag that cannot be read stays in the text and starts no span. A picture becomes the
    // single character U+FFFC, the three bytes EF BF BC, in a span of its own.
    const RichCase cases[] = {
        {"plain", "plain", 1},
        {"a <b>bold</b> word", "a bold word", 3},
        {"<color=#FF000080>red</color>", "red", 1},
        {"<color=red>x</color><size=20>y</size>", "xy", 2},
        {"</b>closing nothing", "</b>closing nothing", 1},
        {"<color=#GG0000>bad</color>", "<color=#GG0000>bad</color>", 1},
        {"<size=abc>z", "<size=abc>z", 1},
        {"unclosed <b", "unclosed <b", 1},
        {"Hi <quad name=coin/>!", "Hi \xEF\xBF\xBC!", 3},
    };
    // One result object serves every call, so Parse must clear what the previous call left, or the
    // span counts would grow.
    RichText::Parsed p;
    for (const RichCase& c : cases) {
        RichText::Parse(c.input, true, p);
        EXPECT_EQ(p.text, c.plain) << c.input;
        EXPECT_EQ(p.spans.size(), c.spans) << c.input;
    }
    RichText::Parse("a <b>bold</b> word", true, p);
    EXPECT_TRUE(p.spans[1].bold);
    EXPECT_FALSE(p.spans[2].bold);
    RichText::Parse("<color=#FF000080>red</color>", true, p);
    EXPECT_TRUE(p.spans[0].hasColor);
    // The last two digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.5.
    EXPECT_NEAR(p.spans[0].color.a, 0.5f, 0.01f);
    RichText::Parse("Hi <quad name=coin/>!", true, p);
    ASSERT_EQ(p.pictures.size(), 1u);
    EXPECT_EQ(p.pictures[0], "coin");
    // The span holds an index into the pictures list, here 0 for the first name.
    EXPECT_EQ(p.spans[1].picture, 0);
    RichText::Parse("<b>x</b>", false, p);
    EXPECT_EQ(p.text, "<b>x</b>");
}

class TextGeneratorTest : public ::testing::Test {
protected:
    TextGenerator gen;
    TextSettings s;
    void SetUp() override {
        s.fontSize = 20;
        s.box = {0, 0, 200, 100};
    }
};

TEST_F(TextGeneratorTest, WrapsAtSpacesWithinTheBoxWidth) {
    const char* text = "the quick brown fox jumps over the lazy dog again and again";
    gen.Populate(text, s);
    EXPECT_GT(gen.lineCount(), 1);
    Bounds b = QuadBounds(gen);
    // One unit of slack on each side allows for glyph quads that reach slightly beyond their place
    // on the line.
    EXPECT_GE(b.min.x, -1.0f);
    EXPECT_LE(b.max.x, 201.0f);
    s.wrap = false;
    s.truncate = false;
    gen.Populate(text, s);
    EXPECT_EQ(gen.lineCount(), 1);
    EXPECT_GT(QuadBounds(gen).max.x, 200.0f);
    // A word longer than the line breaks inside.
    s.wrap = true;
    // These 52 letters hold no space, so the only way to stay within 200 is to break inside the
    // word.
    gen.Populate("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz", s);
    EXPECT_GT(gen.lineCount(), 1);
    EXPECT_LE(QuadBounds(gen).max.x, 201.0f);
}

TEST_F(TextGeneratorTest, TheNineAlignmentsPlaceTheTextInTheirPartOfTheBox) {
    s.box = {0, 0, 300, 300};
    for (int a = 0; a < 9; ++a) {
        s.alignment = static_cast<TextAnchor>(a);
        gen.Populate("Coins", s);
        Bounds b = QuadBounds(gen);
        glm::vec2 c = (b.min + b.max) * 0.5f;
        // The alignments are numbered row by row from the upper left: 5 is column 2, row 1, with
        // its expected centre at (250, 150). Each part is 100 wide and high, so a tolerance of 50
        // keeps the text's centre within its own part.
        int column = a % 3, row = a / 3;
        EXPECT_NEAR(c.x, 50.0f + 100.0f * column, 50.0f) << "alignment " << a;
        EXPECT_NEAR(c.y, 250.0f - 100.0f * row, 50.0f) << "alignment " << a;
    }
}

TEST_F(TextGeneratorTest, BestFitPicksTheLargestSizeThatFits) {
    s.bestFit = true;
    s.bestFitMin = 8;
    s.bestFitMax = 60;
    s.box = {0, 0, 100, 30};
    gen.Populate("Hello there", s);
    // Kept to compare with the larger box below, where the same text must come out bigger.
    int small = gen.fontSizeUsed();
    EXPECT_GE(small, 8);
    EXPECT_LT(small, 60);
    EXPECT_LE(gen.extent().y, 30.5f);
    s.box = {0, 0, 400, 200};
    gen.Populate("Hello there", s);
    EXPECT_GT(gen.fontSizeUsed(), small);
    s.bestFitMin = 50;  // min above max: the range is taken as [max, max]
    s.bestFitMax = 20;
    gen.Populate("Hello there", s);
    EXPECT_EQ(gen.fontSizeUsed(), 20);
}

TEST_F(TextGeneratorTest, TruncatingDropsLinesBelowTheBoxAndLineSpacingSpreadsThem) {
    s.box = {0, 0, 60, 50};
    s.truncate = true;
    gen.Populate("one two three four five six", s);
    int truncated = gen.lineCount();
    s.truncate = false;
    gen.Populate("one two three four five six", s);
    EXPECT_LT(truncated, gen.lineCount());
    // Truncation is off by now, so this is the height of all the lines; the doubled spacing is
    // compared with the same full set.
    float tall = gen.extent().y;
    s.lineSpacing = 2;
    gen.Populate("one two three four five six", s);
    EXPECT_GT(gen.extent().y, tall * 1.5f);
}

TEST_F(TextGeneratorTest, RichColourAndSizeReachTheQuadsAndCjkFallsBackToNoto) {
    s.wrap = false;
    gen.Populate("a<color=#FF0000>b</color>", s);
    ASSERT_EQ(gen.quads().size(), 2u);
    // Colours are packed with red in the highest byte and alpha in the lowest, so opaque red is
    // 0xFF0000FF and the default is opaque white.
    EXPECT_EQ(gen.quads()[0].color, 0xFFFFFFFFu);
    EXPECT_EQ(gen.quads()[1].color, 0xFF0000FFu);
    gen.Populate("x<size=40>x</size>", s);
    ASSERT_EQ(gen.quads().size(), 2u);
    float h0 = gen.quads()[0].max.y - gen.quads()[0].min.y, h1 = gen.quads()[1].max.y - gen.quads()[1].min.y;
    EXPECT_NEAR(h1 / h0, 2.0f, 0.3f);
    // Three characters, three quads: each one must be found in some face and drawn.
    gen.Populate("ねこ猫", s);
    EXPECT_EQ(gen.quads().size(), 3u);
}

TEST_F(TextGeneratorTest, PreferredSizesMeasureOneLineAndTheWrappedHeight) {
    float w = gen.PreferredWidth("hello world", s);
    EXPECT_GT(w, 50.0f);
    EXPECT_LT(w, 200.0f);
    float one = gen.PreferredHeight("hello world", s, 1000);
    // 60% of the one-line width cannot hold both words, so the text breaks at the space and takes
    // two lines.
    float wrapped = gen.PreferredHeight("hello world", s, w * 0.6f);
    EXPECT_NEAR(wrapped, one * 2, 1.0f);
}

class TextComponentTest : public UiTest {};

TEST_F(TextComponentTest, TheTextDrawsFromTheGlyphAtlasAndBatchesWithOtherTexts) {
    auto* a = MakeRect("a", {300, 300}, {200, 50})->gameObject()->AddComponent<Text>();
    auto* b = MakeRect("b", {300, 400}, {200, 50})->gameObject()->AddComponent<Text>();
    a->set_text("1.5K");
    b->set_text("<b>25</b>");
    Canvas::ForceUpdateCanvases();
    // Regular and bold glyphs share one atlas texture, which lets both texts go into a single
    // batch. The tags draw nothing, so 4 + 2 glyphs with 4 vertices each make 24.
    ASSERT_EQ(canvas->batches().size(), 1u);
    EXPECT_EQ(canvas->batches()[0].texture, FontLibrary::Instance().atlas().texture());
    EXPECT_EQ(canvas->batches()[0].vertexCount, (4u + 2u) * 4u);
    // The glyphs' pixels are in the atlas: some texel has coverage.
    const auto& px = FontLibrary::Instance().atlas().texture()->pixels();
    bool any = false;
    // Steps through the fourth byte of each four-byte pixel, its alpha, and stops at the first one
    // above half.
    for (size_t i = 3; i < px.size() && !any; i += 4) any = px[i] > 128;
    EXPECT_TRUE(any);
    EXPECT_EQ(a->generator().lineCount(), 1);
}

TEST_F(TextComponentTest, PictureTextsPlaceTheirSpritesInline) {
    auto* t = MakeRect("price", {300, 300}, {300, 50})->gameObject()->AddComponent<PictureText>();
    auto coin = MakeSprite("coin", 32, 16);
    t->SetPictureSprite("coin", coin);
    t->set_text("10 <quad name=coin/>");
    Canvas::ForceUpdateCanvases();
    // The digits use the atlas and the coin its own texture, so they cannot share a batch.
    ASSERT_EQ(canvas->batches().size(), 2u);
    EXPECT_EQ(canvas->batches()[1].texture, coin->texture());
    const auto& pics = t->generator().quads();
    // A picture index of 0 or more marks a picture quad; the 32 x 16 sprite must keep its ratio of
    // 2 when fitted into the line.
    auto it = std::find_if(pics.begin(), pics.end(), [](const auto& q) { return q.picture >= 0; });
    ASSERT_NE(it, pics.end());
    EXPECT_NEAR((it->max.x - it->min.x) / (it->max.y - it->min.y), 2.0f, 0.01f);
}

}  // namespace
