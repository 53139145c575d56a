/*
 * Samples hand-built animation channels at chosen times and compares the results with values
 * worked out by hand, then checks which key lists a clip accepts and how it maps play time to clip
 * time. The helpers turn short literals into channels and quaternions, and a sampled quaternion
 * back into one angle, so a rotation case reads as degrees in and degrees out. The sampler tests
 * hand their channels straight to the static sampling functions, while the clip test goes through
 * AddChannel.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/KeyframeSampler.h"
#include "engine/core/Exception.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include <cmath>

using namespace engine;

namespace {

// Nothing is checked here, so a test can build key lists that a clip must refuse. A cubic spline
// needs three values per time, so two times take six values.
AnimationChannel Channel(Interpolation interp, std::vector<float> times, std::vector<glm::vec4> values,
                         AnimationPath path = AnimationPath::Translation) {
    AnimationChannel c;
    c.target = "node";
    c.path = path;
    c.interpolation = interp;
    c.times = std::move(times);
    c.values = std::move(values);
    return c;
}

// Goes through FromQuat so that the component order of the stored vec4 stays the sampler's own
// business.
glm::vec4 Rot(float degrees) {
    return KeyframeSampler::FromQuat(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
}

// Turns the +Z axis by q and measures where it lands, so q and -q give the same answer. A yaw of
// 90 sends +Z to +X, and atan2(1, 0) is 90 degrees. Results lie between -180 and 180.
float YawDegrees(const glm::quat& q) {
    glm::vec3 f = q * glm::vec3(0, 0, 1);
    return glm::degrees(std::atan2(f.x, f.z));
}

}  // namespace

TEST(KeyframeSampler, EachInterpolationAtKnownTimesWithEndsHeld) {
    // Keys 0 -> 2 -> 2 at 0, 1, 3 seconds; the cubic spline has tangents (in, value, out) per key.
    auto step = Channel(Interpolation::Step, {0, 1, 3}, {{0, 0, 0, 0}, {2, 0, 0, 0}, {2, 0, 0, 0}});
    auto linear = Channel(Interpolation::Linear, {0, 1, 3}, {{0, 0, 0, 0}, {2, 0, 0, 0}, {2, 0, 0, 0}});
    // From 0 to 1 over one second with zero tangents: the smoothstep 3u^2 - 2u^3. The second
    // spline leaves its first key with a slope of 1 per second over a span of 2 seconds.
    auto flat = Channel(Interpolation::CubicSpline, {0, 1}, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}});
    auto steep = Channel(Interpolation::CubicSpline, {0, 2}, {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}});

    // The smoothstep at 0.25 is 0.1875 - 0.03125 = 0.15625, well away from the 0.25 of a linear
    // blend. The steep spline at its middle is 0.25 + 0.5 = 0.75.
    struct Case {
        const char* what;
        const AnimationChannel* channel;
        float time;
        float expected;
    } cases[] = {
        {"step holds the earlier key", &step, 0.99f, 0.0f},
        {"step at a key takes it", &step, 1.0f, 2.0f},
        {"step after the last key", &step, 9.0f, 2.0f},
        {"linear halfway", &linear, 0.5f, 1.0f},
        {"linear on a flat span", &linear, 2.0f, 2.0f},
        {"linear before the first key", &linear, -1.0f, 0.0f},
        {"linear after the last key", &linear, 4.0f, 2.0f},
        {"cubic with flat tangents is a smoothstep", &flat, 0.25f, 3 * 0.0625f - 2 * 0.015625f},
        {"cubic at its end key", &flat, 1.0f, 1.0f},
        // Span 2 s, so the out-tangent 1/s becomes 2 over the span: h10(0.5) * 2 + h01(0.5) * 1.
        {"cubic tangents are scaled by the key span", &steep, 1.0f, 0.125f * 2 + 0.5f},
    };
    // Comparing x is enough, since the keys leave y, z and w at zero.
    for (const auto& c : cases) EXPECT_NEAR(KeyframeSampler::SampleVector(*c.channel, c.time).x, c.expected, 1e-5f) << c.what;
}

TEST(KeyframeSampler, RotationsSlerpAlongTheShorterArcAndStayNormalised) {
    auto spin = Channel(Interpolation::Linear, {0, 1}, {Rot(0), Rot(90)}, AnimationPath::Rotation);
    EXPECT_NEAR(YawDegrees(KeyframeSampler::SampleRotation(spin, 0.5f)), 45.0f, 1e-3f);
    EXPECT_NEAR(YawDegrees(KeyframeSampler::SampleRotation(spin, 0.25f)), 22.5f, 1e-3f);

    // 170 degrees to -170 degrees is a 20 degree turn through 180, not 340 the long way.
    auto wrap = Channel(Interpolation::Linear, {0, 1}, {Rot(170), Rot(-170)}, AnimationPath::Rotation);
    // A half turn can come out as 180 or -180, depending on how x rounds, so the sign is dropped.
    EXPECT_NEAR(std::abs(YawDegrees(KeyframeSampler::SampleRotation(wrap, 0.5f))), 180.0f, 1e-2f);
    // The same rotation stored with the opposite sign still takes the short way.
    glm::vec4 negated = -Rot(90);
    auto flipped = Channel(Interpolation::Linear, {0, 1}, {Rot(0), negated}, AnimationPath::Rotation);
    // The dot product of the two keys is about -0.707. Without a sign flip the blend would go 270
    // degrees the other way and reach -135 at the middle.
    EXPECT_NEAR(YawDegrees(KeyframeSampler::SampleRotation(flipped, 0.5f)), 45.0f, 1e-3f);

    auto cubic = Channel(Interpolation::CubicSpline, {0, 1}, {{0, 0, 0, 0}, Rot(0), {0, 0, 0, 0}, {0, 0, 0, 0}, Rot(60), {0, 0, 0, 0}},
                         AnimationPath::Rotation);
    // With zero tangents the middle is the plain average of the two quaternions, whose length is
    // cos(15 degrees), about 0.966. A length of 1 therefore shows that the result was normalised.
    glm::quat mid = KeyframeSampler::SampleRotation(cubic, 0.5f);
    EXPECT_NEAR(glm::length(mid), 1.0f, 1e-5f);
    EXPECT_NEAR(YawDegrees(mid), 30.0f, 0.5f);
    auto held = Channel(Interpolation::Step, {0, 1}, {Rot(0), Rot(60)}, AnimationPath::Rotation);
    EXPECT_NEAR(YawDegrees(KeyframeSampler::SampleRotation(held, 0.9f)), 0.0f, 1e-3f);
}

TEST(AnimationClip, RefusesUnsoundKeysAndWrapsOrHoldsItsTime) {
    AnimationClip clip("walk");
    // Refused in turn: times out of order, fewer values than times, a cubic spline with one value
    // per key, a time that is not a number, and no keys at all.
    EXPECT_THROW(clip.AddChannel(Channel(Interpolation::Linear, {0, 2, 1}, {{}, {}, {}})), ArgumentException);
    EXPECT_THROW(clip.AddChannel(Channel(Interpolation::Linear, {0, 1}, {{}})), ArgumentException);
    EXPECT_THROW(clip.AddChannel(Channel(Interpolation::CubicSpline, {0, 1}, {{}, {}})), ArgumentException);
    EXPECT_THROW(clip.AddChannel(Channel(Interpolation::Linear, {0, NAN}, {{}, {}})), ArgumentException);
    EXPECT_THROW(clip.AddChannel(Channel(Interpolation::Linear, {}, {})), ArgumentException);
    clip.AddChannel(Channel(Interpolation::Linear, {0, 2}, {{}, {}}));
    EXPECT_FLOAT_EQ(clip.length(), 2.0f);

    EXPECT_FLOAT_EQ(clip.ClipTime(3.0), 2.0f);  // held at the end
    // Looping takes the remainder by the length, 5.5 - 2 * 2 = 1.5, but a negative time gives 0
    // instead of wrapping round to 1.
    clip.set_loop(true);
    EXPECT_FLOAT_EQ(clip.ClipTime(5.5), 1.5f);
    EXPECT_FLOAT_EQ(clip.ClipTime(-1.0), 0.0f);

    // B and C share a time and are added on either side of A, so the expected order needs sorting
    // by time that keeps equal times in the order they were added.
    for (auto [time, name] : {std::pair{1.0f, "B"}, {0.5f, "A"}, {1.0f, "C"}}) {
        AnimationEvent e;
        e.time = time;
        e.functionName = name;
        clip.AddEvent(e);
    }
    ASSERT_EQ(clip.events().size(), 3u);
    EXPECT_EQ(clip.events()[0].functionName, "A");
    EXPECT_EQ(clip.events()[1].functionName, "B");
    EXPECT_EQ(clip.events()[2].functionName, "C");
}
