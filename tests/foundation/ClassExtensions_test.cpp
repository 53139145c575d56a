/*
 * Checks the helpers for text, number parsing, bit flags, boxed values and access to members by
 * name. Most tests are tables or lists of plain calls without shared state. The member tests at
 * the end differ: they use small classes whose fields, methods and attributes must be registered
 * with the reflection registry before a lookup by name can find them, which their fixture does
 * once for the suite.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/Exception.h"
#include "engine/core/Reflection.h"
#include "foundation/ClassExtensions.h"
#include "foundation/StringUtil.h"

using plyfold::ClassExtensions;

// GetFirst gives what precedes the first separator and GetLast what follows the last, so middle
// parts are dropped. Without a separator both give the whole text, and a separator at an end gives
// an empty part on that side.
TEST(ClassExtensionsText, SplittersTakeTheOuterParts) {
    struct Case {
        const char* text;
        const char* first;
        const char* last;
    };
    for (const Case& c : {Case{"atlas/sprite/icon", "atlas", "icon"}, Case{"plain", "plain", "plain"},
                          Case{"/lead", "", "lead"}, Case{"trail/", "trail", ""}, Case{"", "", ""}}) {
        EXPECT_EQ(ClassExtensions::GetFirst(c.text, '/'), c.first) << c.text;
        EXPECT_EQ(ClassExtensions::GetLast(c.text, '/'), c.last) << c.text;
    }
}

TEST(ClassExtensionsText, ShiftRotatesLeftAndRefusesCountsBeyondTheLength) {
    // The first two characters move to the end: "ab" + "cdef" becomes "cdef" + "ab".
    EXPECT_EQ(ClassExtensions::Shift("abcdef", 2), "cdefab");
    EXPECT_EQ(ClassExtensions::Shift("abc", 0), "abc");
    // A shift by the full length is one whole turn and still allowed; the valid counts run from 0
    // to the length, both included.
    EXPECT_EQ(ClassExtensions::Shift("abc", 3), "abc");
    // Characters, not bytes: the two-byte "é" moves as one.
    EXPECT_EQ(ClassExtensions::Shift("\xC3\xA9tage", 1), "tage\xC3\xA9");
    EXPECT_THROW(ClassExtensions::Shift("abc", 4), std::out_of_range);
    EXPECT_THROW(ClassExtensions::Shift("abc", -1), std::out_of_range);
    // An empty text has length 0, so a count of 1 is already beyond it.
    EXPECT_THROW(ClassExtensions::Shift("", 1), std::out_of_range);
}

TEST(ClassExtensionsText, RemoveWhitespaceDropsUnicodeSpacesToo) {
    // blank, tab, CR LF, no-break space U+00A0, ideographic space U+3000, line separator U+2028
    EXPECT_EQ(ClassExtensions::RemoveWhitespace(" a\tb\r\nc\xC2\xA0" "d\xE3\x80\x80" "e\xE2\x80\xA8" "f "), "abcdef");
    // Other multi-byte characters stay intact.
    EXPECT_EQ(ClassExtensions::RemoveWhitespace("\xC3\xA9 \xE2\x82\xAC"), "\xC3\xA9\xE2\x82\xAC");
}

// The first character is a whole code point, not a byte: in "été" the bytes C3 A9 become C3 89
// while the second é stays. Characters without an upper case, such as '1', and empty text come
// back unchanged.
TEST(ClassExtensionsText, FirstCharToUpperChangesOnlyTheFirstCharacter) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : {Case{"hello world", "Hello world"}, Case{"Already", "Already"}, Case{"", ""},
                          Case{"1st", "1st"}, Case{"\xC3\xA9t\xC3\xA9", "\xC3\x89t\xC3\xA9"},          // é -> É
                          Case{"\xD0\xB4\xD0\xB0", "\xD0\x94\xD0\xB0"},                                 // д -> Д
                          Case{"\xC5\x82\xC3\xB3" "d\xC5\xBA", "\xC5\x81\xC3\xB3" "d\xC5\xBA"}})       // ł -> Ł
        EXPECT_EQ(ClassExtensions::FirstCharToUpper(c.in), c.out) << c.in;
}

// The comparison covers only the shorter of the two texts, so either may be the prefix or suffix
// of the other, and an empty one matches. "abc" and "abd" have equal lengths and differ in the
// last character, so both tests fail for them.
TEST(ClassExtensionsText, CustomPrefixAndSuffixTestsWorkInBothOrders) {
    EXPECT_TRUE(ClassExtensions::CustomStartsWith("abc", "ab"));
    EXPECT_TRUE(ClassExtensions::CustomStartsWith("ab", "abc"));
    EXPECT_TRUE(ClassExtensions::CustomStartsWith("", "abc"));
    EXPECT_FALSE(ClassExtensions::CustomStartsWith("abc", "abd"));
    EXPECT_TRUE(ClassExtensions::CustomEndsWith("xabc", "abc"));
    EXPECT_TRUE(ClassExtensions::CustomEndsWith("abc", "xabc"));
    EXPECT_TRUE(ClassExtensions::CustomEndsWith("abc", "abc"));
    EXPECT_FALSE(ClassExtensions::CustomEndsWith("abc", "abd"));
}

TEST(ClassExtensionsText, NullOrEmptyAndLineCount) {
    // The cast picks the overload for C strings, since a bare nullptr does not name a type.
    EXPECT_TRUE(ClassExtensions::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(ClassExtensions::IsNullOrEmpty(""));
    EXPECT_TRUE(ClassExtensions::IsNullOrEmpty(std::optional<std::string>()));
    // A blank counts as content.
    EXPECT_FALSE(ClassExtensions::IsNullOrEmpty(std::string(" ")));

    // The count is the number of line breaks plus one, so empty text has one line and a final
    // break opens another: "one\ntwo\n" gives 2 + 1 = 3. A CR LF pair counts as one break.
    EXPECT_EQ(plyfold::StringUtil::LineCount(""), 1);
    EXPECT_EQ(plyfold::StringUtil::LineCount("one"), 1);
    EXPECT_EQ(plyfold::StringUtil::LineCount("one\ntwo"), 2);
    EXPECT_EQ(plyfold::StringUtil::LineCount("one\ntwo\n"), 3);
    EXPECT_EQ(plyfold::StringUtil::LineCount("a\r\nb"), 2);
}

TEST(ClassExtensionsParsing, NumbersAreReadInTheInvariantCulture) {
    // The text is split first and each part is then read with a point as decimal mark; exponents
    // are accepted, so "3e2" gives 300.
    EXPECT_EQ(ClassExtensions::ToFloatArray("1.5,-2,3e2", ','), (std::vector<float>{1.5f, -2.0f, 300.0f}));
    EXPECT_EQ(ClassExtensions::ToFloatArray(" 0.25 ", ','), (std::vector<float>{0.25f}));
    // Only the first two parts are parsed, otherwise "junk" would throw. ToVector3 below ignores
    // its fourth part in the same way.
    EXPECT_EQ(ClassExtensions::ToVector2Int("3;-4;junk", ';'), glm::ivec2(3, -4));
    EXPECT_EQ(ClassExtensions::ToVector2("0.5,1.25", ','), glm::vec2(0.5f, 1.25f));
    EXPECT_EQ(ClassExtensions::ToVector3("1,2,3,4", ','), glm::vec3(1, 2, 3));
}

TEST(ClassExtensionsParsing, TooFewPartsGiveZeroAndBadPartsThrow) {
    // Too few parts give the zero vector as a whole, not the parts that were there: the result is
    // (0, 0, 0) and not (1, 2, 0).
    EXPECT_EQ(ClassExtensions::ToVector3("1,2", ','), glm::vec3(0));
    EXPECT_EQ(ClassExtensions::ToVector2("7", ','), glm::vec2(0));
    EXPECT_EQ(ClassExtensions::ToVector2Int("", ','), glm::ivec2(0));
    EXPECT_THROW(ClassExtensions::ToFloatArray("1,,2", ','), engine::FormatException);
    // Splitting empty text leaves one empty part. The vector readers see too few parts and give
    // zero, but the array has no minimum and fails on parsing that part.
    EXPECT_THROW(ClassExtensions::ToFloatArray("", ','), engine::FormatException);
    EXPECT_THROW(ClassExtensions::ToFloatArray("1,5", '.'), engine::FormatException);  // a decimal comma is no number
    EXPECT_THROW(ClassExtensions::ToVector2Int("1.5,2", ','), engine::FormatException);
    // The text is a well-formed integer but larger than 2147483647, so it is reported as an
    // overflow and not as a format error.
    EXPECT_THROW(ClassExtensions::ToVector2Int("99999999999,2", ','), engine::OverflowException);
}

TEST(ClassExtensionsFlags, BitIndexIsTakenModulo32) {
    // 35 modulo 32 is 3, and bit 3 has the value 8. Likewise 33 addresses bit 1, with the value 2.
    EXPECT_EQ(ClassExtensions::SetBool(0, 35, true), 8);
    EXPECT_EQ(ClassExtensions::SetTrue(0, 33), 2);
    EXPECT_TRUE(ClassExtensions::GetBool(2, 33));
    // Index 32 wraps to bit 0, which is clear in 2.
    EXPECT_FALSE(ClassExtensions::GetBool(2, 32));
    // Bit 31 is the sign bit, so setting it alone gives the smallest int. Index -1 wraps to the
    // same bit.
    EXPECT_EQ(ClassExtensions::SetTrue(0, 31), INT32_MIN);
    EXPECT_EQ(ClassExtensions::SetTrue(0, -1), INT32_MIN);
    // -1 has all bits set; clearing bit 0 leaves -2.
    EXPECT_EQ(ClassExtensions::SetFalse(-1, 0), -2);
    EXPECT_EQ(ClassExtensions::SetBool(0xF, 1, false), 0xD);
    // Flipping twice restores the value: 5 (101) becomes 7 (111) and then 5 again.
    EXPECT_EQ(ClassExtensions::FlipBool(ClassExtensions::FlipBool(5, 1), 1), 5);
    EXPECT_EQ(ClassExtensions::FlipBool(5, 0), 4);
}

// 16 and 32 bit integers count as int and 64 bit ones as long, signed or not. An 8 bit integer is
// a number but neither of the two. bool and char are not numbers, although C++ treats them as
// integer types, and an empty value answers false to every test.
TEST(ClassExtensionsBoxed, TypeTestsFollowTheWidthOfTheValue) {
    struct Case {
        std::any value;
        bool isInt, isLong, isDecimal, isNumber, isBool;
    };
    const Case cases[] = {
        {std::any(int16_t{1}), true, false, false, true, false},
        {std::any(uint32_t{1}), true, false, false, true, false},
        {std::any(int64_t{1}), false, true, false, true, false},
        {std::any(uint64_t{1}), false, true, false, true, false},
        {std::any(int8_t{1}), false, false, false, true, false},
        {std::any(2.5f), false, false, true, true, false},
        {std::any(2.5), false, false, true, true, false},
        {std::any(true), false, false, false, false, true},
        {std::any('c'), false, false, false, false, false},
        {std::any(std::string("1")), false, false, false, false, false},
        {std::any(), false, false, false, false, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // A std::any cannot be printed, so the row's index identifies a failing case.
        EXPECT_EQ(ClassExtensions::IsInt(c.value), c.isInt) << i;
        EXPECT_EQ(ClassExtensions::IsLong(c.value), c.isLong) << i;
        EXPECT_EQ(ClassExtensions::IsDecimal(c.value), c.isDecimal) << i;
        EXPECT_EQ(ClassExtensions::IsNumber(c.value), c.isNumber) << i;
        EXPECT_EQ(ClassExtensions::IsBool(c.value), c.isBool) << i;
    }
}

namespace {
// The virtual destructor makes the type polymorphic, which lets the real class be found through a
// base pointer.
struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Square : Shape {};
}  // namespace

TEST(ClassExtensionsBoxed, IsTypeAcceptsDerivedObjects) {
    Circle circle;
    const Shape* shape = &circle;
    EXPECT_TRUE(ClassExtensions::IsType<Circle>(shape));
    EXPECT_TRUE(ClassExtensions::IsType<Shape>(&circle));
    // The test looks at the object, not the pointer's declared type: a Circle seen as a Shape is
    // no Square.
    EXPECT_FALSE(ClassExtensions::IsType<Square>(shape));
    // A null pointer refers to no object and therefore matches no type, not even its own declared
    // one.
    EXPECT_FALSE(ClassExtensions::IsType<Shape>(static_cast<const Shape*>(nullptr)));
    EXPECT_TRUE(ClassExtensions::IsType<int>(std::any(3)));
    // A boxed value matches its exact type only; an int is not a long, even on platforms where
    // both have the same width.
    EXPECT_FALSE(ClassExtensions::IsType<long>(std::any(3)));
}

namespace {

struct Attribute {
    std::string key;
};

class Renderer {
public:
    int quality = 1;
    // Registration is a member because only the class itself may name the private features_ in a
    // member pointer. The attribute is attached to the field by name.
    static void Register() {
        engine::Reflection::RegisterField("quality", &Renderer::quality);
        engine::Reflection::RegisterField("features", &Renderer::features_);
        engine::Reflection::RegisterAttribute<Renderer>("quality", Attribute{"renderer_quality"});
    }
    // Makes the class polymorphic, so that a lookup through a base reference can start from the
    // derived class.
    virtual ~Renderer() = default;
    const std::vector<std::string>& Features() const { return features_; }

private:
    std::vector<std::string> features_{"ssao", "bloom"};
};

class MobileRenderer : public Renderer {
public:
    int calls = 0;
    static void Register() {
        // This link is what lets a search continue from the derived class to the fields of its
        // base; the calls below add only this class's own members.
        engine::Reflection::RegisterBase<MobileRenderer, Renderer>();
        engine::Reflection::RegisterField("calls", &MobileRenderer::calls);
        engine::Reflection::RegisterMethod("Reset", &MobileRenderer::Reset);
        engine::Reflection::RegisterMethod("Add", &MobileRenderer::Add);
    }

private:
    void Reset() { calls = 0; }
    // Both parameters leave a visible trace, so a test can tell that each argument arrived in its
    // place.
    void Add(int amount, const std::string& why) {
        calls += amount;
        last = why;
    }

public:
    std::string last;
};

class ClassExtensionsMembers : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the registrations are not repeated for each
    // test.
    static void SetUpTestSuite() {
        Renderer::Register();
        MobileRenderer::Register();
    }
};

}  // namespace

TEST_F(ClassExtensionsMembers, FieldsAreFoundOnTheOwnClassOrAlongTheBases) {
    MobileRenderer renderer;
    // The static type is the base but the object is derived. The search must begin at the derived
    // class: starting at Renderer would find "features" even without the inherited flag.
    const Renderer& seenAsBase = renderer;

    // The private feature list of the base class, read through the derived object.
    auto features = ClassExtensions::GetFieldValue(seenAsBase, "features", true);
    ASSERT_TRUE(features.has_value());
    EXPECT_EQ(std::any_cast<std::vector<std::string>>(features).size(), 2u);

    // Without inherited only the dynamic class itself is searched: none, and no crash.
    EXPECT_FALSE(ClassExtensions::GetFieldValue(seenAsBase, "features", false).has_value());
    EXPECT_EQ(std::any_cast<int>(ClassExtensions::GetFieldValue(renderer, "calls", false)), 0);
    EXPECT_FALSE(ClassExtensions::GetFieldValue(renderer, "missing", true).has_value());

    ClassExtensions::SetFieldValue(renderer, "quality", std::any(3), true);
    EXPECT_EQ(renderer.quality, 3);
    // Neither this call nor the next finds a field, and both do nothing, so the 3 set above
    // remains.
    ClassExtensions::SetFieldValue(renderer, "quality", std::any(4), false);  // declared on the base: not found
    ClassExtensions::SetFieldValue(renderer, "missing", std::any(4), true);
    EXPECT_EQ(renderer.quality, 3);
    // A field that exists but has another type throws, unlike a missing one, which is ignored.
    EXPECT_THROW(ClassExtensions::SetFieldValue(renderer, "quality", std::any(std::string("x")), true),
                 engine::ArgumentException);
}

TEST_F(ClassExtensionsMembers, CallMethodInvokesPrivateOperationsAndIgnoresMissingOnes) {
    MobileRenderer renderer;
    // The text is wrapped in std::string to match the parameter's type; a bare literal would be a
    // C string.
    ClassExtensions::CallMethod(renderer, "Add", {2, std::string("tap")});
    EXPECT_EQ(renderer.calls, 2);
    EXPECT_EQ(renderer.last, "tap");
    ClassExtensions::CallMethod(renderer, "Reset");
    EXPECT_EQ(renderer.calls, 0);
    ClassExtensions::CallMethod(renderer, "NoSuchOperation", {1});
    // A known name with unfitting arguments throws: here one of the two is absent, and below a
    // double is not converted to int.
    EXPECT_THROW(ClassExtensions::CallMethod(renderer, "Add", {2}), engine::ArgumentException);
    EXPECT_THROW(ClassExtensions::CallMethod(renderer, "Add", {2.0, std::string("x")}), engine::ArgumentException);
}

TEST_F(ClassExtensionsMembers, GetAttributeGivesNoneForMissingMembersOrAttributes) {
    MobileRenderer renderer;
    // The attribute is registered on the base class, so it is found along the bases without a flag
    // asking for that.
    const Attribute* attribute = ClassExtensions::GetAttribute<Attribute>(renderer, "quality");
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->key, "renderer_quality");
    // Three ways to get null: a field without an attribute, an attribute of another type, and no
    // such member.
    EXPECT_EQ(ClassExtensions::GetAttribute<Attribute>(renderer, "calls"), nullptr);
    EXPECT_EQ(ClassExtensions::GetAttribute<int>(renderer, "quality"), nullptr);
    EXPECT_EQ(ClassExtensions::GetAttribute<Attribute>(renderer, "nothing"), nullptr);
}
