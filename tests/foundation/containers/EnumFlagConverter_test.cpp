/*
 * Checks how enums marked as flags are read from JSON text such as "Finger|Arrow" under the game
 * config parameter settings. Step mixes a flags enum, a plain one and a 64-bit one, and ends with
 * an ordinary int that shows whether reading went on after a bad value. Bad values leave the field
 * at its default and are reported to analytics instead of throwing.
 */
#include <gtest/gtest.h>

#include "data/GameJsonSerializationSettings.h"
#include "engine/core/EnumInfo.h"
#include "engine/json/Json.h"
#include "foundation/EnumFlagConverter.h"
#include "foundation/FlagsEnum.h"
#include "services/SorrelUtils.h"

#include <cstdint>

namespace flagstest {
enum class Pointing : int32_t { None = 0, Finger = 1, Arrow = 2, Highlight = 4, Msg = 8 };
enum class Plain : int32_t { First = 0, Second = 1 };
// Marked as flags like Pointing but 64 bits wide, which the converter does not accept as flag
// text.
enum class Wide : int64_t { A = 1, B = 2 };
}  // namespace flagstest

ENGINE_DESCRIBE_ENUM(flagstest::Pointing, None, Finger, Arrow, Highlight, Msg)
PLYFOLD_FLAGS_ENUM(flagstest::Pointing)
ENGINE_DESCRIBE_ENUM(flagstest::Plain, First, Second)
ENGINE_DESCRIBE_ENUM(flagstest::Wide, A, B)
PLYFOLD_FLAGS_ENUM(flagstest::Wide)

namespace {

using flagstest::Plain;
using flagstest::Pointing;

struct Step {
    Pointing pointing = Pointing::None;
    Plain plain = Plain::First;
    flagstest::Wide wide = flagstest::Wide::A;
    int after = 0;
    template <class V>
    void Fields(V& v) {
        v.Field("pointing", pointing);
        v.Field("plain", plain);
        v.Field("wide", wide);
        v.Field("after", after);
    }
};

const engine::json::JsonSettings& Parameters() {
    return plyfold::GameJsonSerializationSettings::GameConfigParametersSerializationSettings();
}

class EnumFlagConverterTest : public ::testing::Test {
protected:
    // The log service switch is static and outlasts a test, so TearDown has to turn it back on.
    void SetUp() override { plyfold::SorrelUtils::SetLogServiceEnabled(false); }
    void TearDown() override { plyfold::SorrelUtils::SetLogServiceEnabled(true); }
};

}  // namespace

TEST_F(EnumFlagConverterTest, OrsTheNamedFlags) {
    struct Case {
        const char* text;
        int32_t expected;
    };
    // Names ignore case and surrounding spaces, commas separate as well as bars, and numbers
    // inside the text count. "Finger, Arrow|8" is 1 | 2 | 8 = 11. Flags are combined with OR, not
    // added, so naming Highlight twice still gives 4.
    const Case cases[] = {
        {"Finger", 1}, {"finger|HIGHLIGHT", 5}, {" Arrow |Msg", 10}, {"Finger, Arrow|8", 11}, {"Highlight|highlight", 4}, {"0", 0},
    };
    for (const Case& c : cases) {
        Step step = engine::json::Deserialize<Step>(std::string(R"({"pointing":")") + c.text + R"("})", Parameters());
        EXPECT_EQ(static_cast<int32_t>(step.pointing), c.expected) << c.text;
    }
    Step kept;
    // Starts from a value other than the default, so the check can tell "null leaves the field
    // alone" from "null resets it to None".
    kept.pointing = Pointing::Msg;
    engine::json::Populate(R"({"pointing":null})", kept, Parameters());
    EXPECT_EQ(kept.pointing, Pointing::Msg);
}

TEST_F(EnumFlagConverterTest, BadTextsAreSkipped) {
    // Has to exist before the first read, as it counts the error events raised from here on.
    plyfold::AnalyticsRecorder analytics;
    // Empty parts, unknown names, empty text and a bare number are all refused, although a number
    // inside a text is accepted.
    for (const char* bad : {R"("Finger|")", R"("Finger||Arrow")", R"("Thumb")", "5", R"("")"}) {
        Step step = engine::json::Deserialize<Step>(std::string(R"({"pointing":)") + bad + R"(,"after":1})", Parameters());
        EXPECT_EQ(step.pointing, Pointing::None) << bad;
        EXPECT_EQ(step.after, 1) << bad;
    }
    Step wide = engine::json::Deserialize<Step>(R"({"wide":"A|B","after":1})", Parameters());
    // "A|B" would have been 3; the field keeps its default A.
    EXPECT_EQ(wide.wide, flagstest::Wide::A);
    // Five bad texts in the loop plus the wide one: one event for each.
    EXPECT_EQ(analytics.Count("GameSave json deserialize error"), 6u);
}

TEST_F(EnumFlagConverterTest, PlainEnumerationsKeepTheirOwnForm) {
    EXPECT_FALSE(plyfold::EnumFlagConverter().CanConvert(engine::json::TypeOf<Plain>()));
    EXPECT_TRUE(plyfold::EnumFlagConverter().CanConvert(engine::json::TypeOf<Pointing>()));
    Step step = engine::json::Deserialize<Step>(R"({"plain":"Second"})", Parameters());
    EXPECT_EQ(step.plain, Plain::Second);
    // Read only: the flags are written as their number.
    step.pointing = Pointing::Finger;
    // `plain` was read by name yet is written as 1, so output is numeric for both kinds of enum.
    EXPECT_EQ(engine::json::Serialize(step, Parameters()), R"({"pointing":1,"plain":1,"wide":1,"after":0})");
}
