/*
 * Checks that a render id passes only as a GUID, or as a decoration id joined to one by an
 * underscore, and how a refusal is logged.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "painting/RenderIdPolicy.h"

#include <string>

using plyfold::RenderIdPolicy;

TEST(RenderIdPolicy, AcceptsOnlyAGuidOrADecorationIdAndAGuid) {
    struct Case {
        std::string id;
        bool valid;
    };
    const std::string guid = "0f8e2c1a-5b7d-4e3f-9a61-2c4b8d7e6f10";
    // The two length cases sit at the limit and one above it; the last case gives its length of 7
    // so that the zero byte stays in the string.
    const Case cases[] = {
        {guid, true},
        {"0F8E2C1A-5B7D-4E3F-9A61-2C4B8D7E6F10", true},
        {"deco_bench_01_" + guid, true},
        {"lamp-post_" + guid, true},
        {"", false},
        {"../../x", false},
        {"rabbit12345", false},
        {"../" + guid, false},
        {"a/b_" + guid, false},
        {"deco." + guid, false},
        {"_" + guid, false},
        {guid + "_x", false},
        {"0f8e2c1a_5b7d-4e3f-9a61-2c4b8d7e6f10", false},
        {"0f8e2c1a-5b7d-4e3f-9a61-2c4b8d7e6f1g", false},
        {std::string(RenderIdPolicy::kMaxDecoIdLength, 'd') + "_" + guid, true},
        {std::string(RenderIdPolicy::kMaxDecoIdLength + 1, 'd') + "_" + guid, false},
        {std::string("deco\0x_", 7) + guid, false},
    };
    for (const Case& c : cases) EXPECT_EQ(RenderIdPolicy::IsValid(c.id), c.valid) << c.id;
}

TEST(RenderIdPolicy, ARefusalIsLoggedWithoutTheRawText) {
    engine::LogCapture log;
    // The newline becomes a question mark, so the refusal stays on one log line.
    EXPECT_FALSE(RenderIdPolicy::Check("../\n../x", "a paint file"));
    ASSERT_TRUE(log.Contains("[PlyfoldRender] Refused render id '../?../x' for a paint file"));
}
