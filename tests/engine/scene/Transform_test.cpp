/*
 * Checks that a transform's cached world matrices stay correct when anything in its parent chain
 * changes. A list of edits is applied one after another to a small hierarchy, and after each the
 * cached matrices are compared with ones multiplied out afresh from the local values.
 */
#include "support/EngineFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <functional>

using namespace engine;

namespace {

class TransformTest : public testing_support::EngineTest {};

// The world matrix from the chain of local values, without any cache.
glm::mat4 Uncached(const Transform& t) {
    glm::mat4 m = t.localMatrix();
    // Each parent is multiplied in from the left while walking upwards, so a leaf under child
    // under root gives root * child * leaf.
    for (const Transform* p = t.parent(); p; p = p->parent()) m = p->localMatrix() * m;
    return m;
}

void ExpectSame(const glm::mat4& a, const glm::mat4& b) {
    // glm matrices are indexed by column first, so a failure message reads column, then row.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << c << "," << r;
}

}  // namespace

TEST_F(TransformTest, CachedWorldMatricesFollowEveryChangeUpTheChain) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child");
    auto* leaf = GameObject::Create("leaf");
    auto* other = GameObject::Create("other");
    child->transform().SetParent(&root->transform(), false);
    leaf->transform().SetParent(&child->transform(), false);
    leaf->transform().set_localPosition({1, 2, 3});
    other->transform().set_position({-4, 0, 0});
    other->transform().set_localScale({2, 2, 2});

    // The edits build on each other, so their order matters: "its new parent moves" affects the
    // leaf only because the edit before it put the leaf under other.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"root moves", [&] { root->transform().set_position({5, 0, 0}); }},
        {"root turns", [&] { root->transform().Rotate({0, 90, 0}); }},
        {"child scales", [&] { child->transform().set_localScale({1, 3, 1}); }},
        {"child euler angles", [&] { child->transform().set_localEulerAngles({10, 20, 30}); }},
        {"leaf world position", [&] { leaf->transform().set_position({0, 0, 7}); }},
        {"leaf moves under another parent", [&] { leaf->transform().SetParent(&other->transform(), false); }},
        {"its new parent moves", [&] { other->transform().Translate({0, 1, 0}, true); }},
        {"back, keeping its world place", [&] { leaf->transform().SetParent(&child->transform(), true); }},
        {"the old parent moves", [&] { other->transform().set_position({9, 9, 9}); }},
    };
    // Both matrices are read before each edit because a missed invalidation shows up only if an
    // old value was already cached.
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        (void)leaf->transform().localToWorldMatrix();  // fill the cache
        (void)leaf->transform().worldToLocalMatrix();
        change();
        ExpectSame(leaf->transform().localToWorldMatrix(), Uncached(leaf->transform()));
        ExpectSame(leaf->transform().worldToLocalMatrix(), glm::inverse(Uncached(leaf->transform())));
        ExpectSame(child->transform().localToWorldMatrix(), Uncached(child->transform()));
    }
    // Keeping the world place across a parent change really keeps it.
    glm::vec3 before = leaf->transform().position();
    // Here other is at (9, 9, 9) with scale 2, so the leaf's local values must change for its
    // world position to stay put.
    leaf->transform().SetParent(&other->transform(), true);
    glm::vec3 after = leaf->transform().position();
    EXPECT_NEAR(glm::length(after - before), 0.0f, 1e-4f);
}
