#include "TweenTestFixture.h"

#include "engine/core/EngineRandom.h"
#include "engine/scene/GameObject.h"

using namespace engine;
using tween_testing::TweenTest;

namespace {
class TweenShapesTest : public TweenTest {
protected:
    glm::vec3 point{0.0f};
    std::function<glm::vec3()> Get() {
        return [this] { return point; };
    }
    std::function<void(const glm::vec3&)> Set() {
        return [this](const glm::vec3& p) { point = p; };
    }
    // The value after each of `frames` equal steps over one second.
    std::vector<glm::vec3> Samples(int frames) {
        std::vector<glm::vec3> out;
        for (int i = 0; i < frames; ++i) {
            Frame(1.0 / frames);
            out.push_back(point);
        }
        return out;
    }
    static bool Near(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f) {
        return glm::length(a - b) < tolerance;
    }
};
}  // namespace

TEST_F(TweenShapesTest, ALinearPathMovesAtConstantSpeedThroughItsPoints) {
    // 10 units along x, then 30 up y: a quarter of the time reaches the corner.
    Tweens::Path(Get(), Set(), {{10, 0, 0}, {10, 30, 0}}, 1.0).SetEase(Ease::Linear);
    auto s = Samples(8);
    EXPECT_TRUE(Near(s[0], {5, 0, 0}));
    EXPECT_TRUE(Near(s[1], {10, 0, 0}));
    EXPECT_TRUE(Near(s[3], {10, 10, 0}));
    EXPECT_TRUE(Near(s[5], {10, 20, 0}));
    EXPECT_TRUE(Near(s[7], {10, 30, 0}));
}

TEST_F(TweenShapesTest, ACatmullRomPathCurvesThroughItsPointsFromTheStartingPosition) {
    point = {0, 0, 0};
    // The starting position repeated as the first waypoint changes nothing.
    Tweens::Path(Get(), Set(), {{0, 0, 0}, {10, 10, 0}, {20, 0, 0}}, 1.0, PathType::CatmullRom)
        .SetEase(Ease::Linear);
    auto s = Samples(100);
    float closestToMiddle = 1e9f;
    float bulge = 0;
    for (const auto& p : s) {
        closestToMiddle = std::min(closestToMiddle, glm::length(p - glm::vec3(10, 10, 0)));
        if (p.x < 10) bulge = std::max(bulge, p.y - p.x);  // above the straight segment
    }
    EXPECT_LT(closestToMiddle, 0.3f);
    EXPECT_GT(bulge, 0.5f);
    EXPECT_TRUE(Near(s[49], {10, 10, 0}, 0.3f));  // symmetric: half the length at the middle point
    EXPECT_TRUE(Near(s.back(), {20, 0, 0}));
    // Constant speed, as closely as ten measured steps per segment allow.
    float shortest = 1e9f, longest = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        float d = glm::length(s[i] - s[i - 1]);
        shortest = std::min(shortest, d);
        longest = std::max(longest, d);
    }
    EXPECT_LT(longest / shortest, 1.5f);
}

TEST_F(TweenShapesTest, APunchSwingsOutBackByItsElasticityAndSettles) {
    for (float elasticity : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(elasticity);
        point = {1, 1, 1};
        // Four swings in one second: out, back, out, back, fading linearly.
        Tweens::Punch(Get(), Set(), {2, 0, 0}, 1.0, 4, elasticity);
        auto s = Samples(8);
        EXPECT_TRUE(Near(s[0], {1 + 2 * 0.875f, 1, 1}));               // first swing's peak
        EXPECT_TRUE(Near(s[1], {1, 1, 1}));                            // through the start
        EXPECT_TRUE(Near(s[2], {1 - 2 * 0.625f * elasticity, 1, 1}));  // swing back
        EXPECT_TRUE(Near(s[4], {1 + 2 * 0.375f, 1, 1}));
        EXPECT_EQ(s[7], glm::vec3(1, 1, 1));
    }
}

TEST_F(TweenShapesTest, AShakeIsRepeatableWithASeedStaysWithinItsStrengthAndFades) {
    auto shake = [this](uint64_t seed) {
        point = {0, 0, 0};
        EngineRandom::SetSeed(seed);
        // Three shake points at a quarter, a half and three quarters of the time, each turned
        // at most 45 degrees from straight back.
        Tweens::Shake(Get(), Set(), {2, 1, 0}, 1.0, 3, 45, true);
        return Samples(4);
    };
    auto a = shake(7);
    auto b = shake(7);
    auto c = shake(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    for (int k = 0; k < 3; ++k) {
        float fade = 1.0f - static_cast<float>(k) / 3.0f;
        EXPECT_LE(std::abs(a[k].x), 2 * fade + 1e-4f);
        EXPECT_LE(std::abs(a[k].y), 1 * fade + 1e-4f);
        EXPECT_EQ(a[k].z, 0.0f);  // no strength, no movement
        EXPECT_GT(glm::length(a[k]), 0.0f);
    }
    EXPECT_LT(glm::dot(a[0], a[1]), 0.0f);  // each point swings away from the previous one
    EXPECT_EQ(a[3], glm::vec3(0.0f));
}

TEST_F(TweenShapesTest, AJumpHopsToItsEnd) {
    GameObject* go = GameObject::Create("jumper");
    Tweens::LocalJump(go->transform(), {4, 0, 0}, 2.0f, 2, 1.0);
    std::vector<glm::vec3> s;
    for (int i = 0; i < 4; ++i) {
        Frame(0.25);
        s.push_back(go->transform().localPosition());
    }
    EXPECT_TRUE(Near(s[0], {1, 2, 0}));
    EXPECT_TRUE(Near(s[1], {2, 0, 0}));
    EXPECT_TRUE(Near(s[2], {3, 2, 0}));
    EXPECT_EQ(s[3], glm::vec3(4, 0, 0));
}

TEST_F(TweenShapesTest, TransformPunchesAndShakesComeBackToTheStart) {
    GameObject* go = GameObject::Create("icon");
    Transform& t = go->transform();
    t.set_localPosition({3, 0, 0});
    Tweens::PunchScale(t, {0.2f, 0.2f, 0.2f}, 0.2, 10, 1);
    Tweens::PunchRotation(t, {0, 0, 30}, 0.2, 10, 1);
    EngineRandom::SetSeed(3);
    Tweens::ShakePosition(t, {1, 1, 0}, 0.2, 10);
    Frame(0.05);
    EXPECT_GT(t.localScale().x, 1.05f);
    EXPECT_GT(std::abs(glm::angle(t.localRotation())), glm::radians(5.0f));
    EXPECT_GT(glm::length(t.localPosition() - glm::vec3(3, 0, 0)), 0.01f);
    Frames(3, 0.05);
    EXPECT_EQ(t.localScale(), glm::vec3(1, 1, 1));
    EXPECT_EQ(t.localPosition(), glm::vec3(3, 0, 0));
    EXPECT_NEAR(std::abs(glm::dot(t.localRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-6f);
}
