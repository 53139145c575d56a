/*
 * Builds paper animals, their folding sheets and the bowls they use as binary glTF, wholly from
 * numbers in code. Each model is made in one pass on its own GltfBuilder: nodes first, then meshes
 * placed around the rest positions of those nodes, then skins where bones move the paper, then
 * clips. A Kind supplies proportions and colours, and its id also switches on a few special looks.
 * The clip names made for an animal must stay equal to the lists that ClipNames returns. The
 * builders share only constant tables, so they can be called in any order.
 */
#include "modelgen/AnimalModels.h"

#include "modelgen/GltfBuilder.h"
#include "modelgen/PaperMesh.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace plyfold::modelgen {
namespace {

using V = tinygltf::Value;
using B = GltfBuilder;

// Gives the quaternion in x, y, z, w order, as glTF stores it, whereas glm's own constructor takes
// w first. For example, 90 degrees about x becomes about (0.707, 0, 0, 0.707).
glm::vec4 Turn(const glm::vec3& axis, float degrees) {
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    return {q.x, q.y, q.z, q.w};
}
// Keys are pairs of seconds and degrees, in rising time. An animated rotation replaces the node's
// own, so this suits only nodes that rest unrotated, as the animal bones do; the flaps in
// FoldModel rest turned and build their tracks by hand.
B::Track Swing(int node, const glm::vec3& axis, std::vector<std::pair<float, float>> keys) {
    B::Track t;
    t.node = node;
    t.path = "rotation";
    for (auto [time, degrees] : keys) {
        t.times.push_back(time);
        t.values.push_back(Turn(axis, degrees));
    }
    return t;
}
// Serves both "translation" and "scale", with w as mere padding. The values replace the node's
// rest values instead of adding to them, so translation keys for the body have to include its rest
// height.
B::Track Move(int node, const std::string& path, std::vector<std::pair<float, glm::vec3>> keys) {
    B::Track t;
    t.node = node;
    t.path = path;
    for (auto [time, v] : keys) {
        t.times.push_back(time);
        t.values.push_back(glm::vec4(v, 0.0f));
    }
    return t;
}
V Event(double time, const std::string& function, const std::string& text) {
    return B::Object({{"time", B::Number(time)}, {"function", B::Text(function)}, {"string", B::Text(text)}});
}
// The event's string is itself a small JSON text. Clip and sound are pasted in without escaping,
// so they must hold no quotes or backslashes.
V Sfx(double time, const std::string& clip, const std::string& sound) {
    return Event(time, "OnEventTriggered",
                 "{\"clipName\":\"" + clip + "\",\"objectName\":\"" + sound + "\",\"eventName\":\"play_sfx\",\"index\":0}");
}
// Frames the given events between a start event at 0 and a finish event at `length`. Nothing is
// sorted here, so callers pass `between` in time order, with times inside the clip.
V Clip(bool loop, const std::string& name, double length, std::vector<V> between = {}) {
    std::vector<V> events{Event(0, "OnAnimStarted", name)};
    for (auto& e : between) events.push_back(std::move(e));
    events.push_back(Event(length, "OnAnimFinished", name));
    return B::Object({{"loop", B::Flag(loop)}, {"events", B::Array(std::move(events))}});
}

// Points on an ellipse around `centre`, with `axis` as its normal. For 'z', rx runs along x and ry
// along y; for 'y', rx runs along x and ry along z; any other letter puts rx along z and ry along
// y. Rings that are lofted together use the same sides and phase, so that their corners line up.
// Four sides at phase 45 make a square aligned to the axes, its corners at 0.707 of the radius.
std::vector<glm::vec3> Ring(const glm::vec3& centre, char axis, float rx, float ry, int sides, float phaseDegrees = 0) {
    std::vector<glm::vec3> ring;
    for (int i = 0; i < sides; ++i) {
        const float a = glm::radians(phaseDegrees) + glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        const float c = std::cos(a) * rx, s = std::sin(a) * ry;
        ring.push_back(centre + (axis == 'z' ? glm::vec3(c, s, 0) : axis == 'y' ? glm::vec3(c, 0, s) : glm::vec3(0, s, c)));
    }
    return ring;
}

// The bones every animal has, whatever its shape, and where its paper parts are.
struct Rig {
    // Node indices in the builder; -1 marks a part this shape lacks.
    int root = -1, body = -1, head = -1, earL = -1, earR = -1, tail = -1;
    std::vector<int> legs;   // front left, front right, back left, back right (birds: left, right)
    int wingL = -1, wingR = -1;
    std::vector<int> joints;
    // Vertices refer to bones by their place in the skin's joint list, not by node index. The list
    // must therefore be filled before the first call, and a node missing from it yields the list's
    // size, which is no valid joint.
    uint16_t Joint(int node) const { return static_cast<uint16_t>(std::find(joints.begin(), joints.end(), node) - joints.begin()); }
};

const glm::vec3 kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

}  // namespace

const std::vector<AnimalModels::Kind>& AnimalModels::Kinds() {
    using S = Shape;
    // Built on the first call and kept for the life of the program, so references to a Kind stay
    // valid. The ids "panda", "tiger" and "bear" are compared by text in Animal, so renaming one
    // changes how it looks.
    static const std::vector<Kind> kinds{
        {"fox", "Normal", S::Quadruped, {0.91f, 0.51f, 0.23f, 1}, {0.96f, 0.91f, 0.80f, 1}, {0.36f, 0.24f, 0.17f, 1}, 1.0f, 0.34f, 0.16f, 0.28f},
        {"cat", "Normal", S::Quadruped, {0.62f, 0.62f, 0.66f, 1}, {0.97f, 0.95f, 0.92f, 1}, {0.30f, 0.30f, 0.34f, 1}, 0.85f, 0.30f, 0.11f, 0.32f},
        {"rabbit", "Normal", S::Quadruped, {0.97f, 0.95f, 0.92f, 1}, {0.95f, 0.65f, 0.72f, 1}, {0.55f, 0.45f, 0.42f, 1}, 0.8f, 0.24f, 0.30f, 0.06f},
        {"bear", "Special", S::Quadruped, {0.55f, 0.38f, 0.25f, 1}, {0.80f, 0.64f, 0.46f, 1}, {0.25f, 0.17f, 0.12f, 1}, 1.35f, 0.30f, 0.0f, 0.06f},
        {"crane", "Special", S::Bird, {0.98f, 0.97f, 0.95f, 1}, {0.86f, 0.30f, 0.30f, 1}, {0.22f, 0.22f, 0.26f, 1}, 1.2f, 0.40f, 0.0f, 0.20f},
        {"duck", "Event", S::Bird, {0.97f, 0.84f, 0.35f, 1}, {0.96f, 0.58f, 0.20f, 1}, {0.35f, 0.30f, 0.22f, 1}, 0.8f, 0.16f, 0.0f, 0.12f},
        {"tiger", "Gacha", S::Quadruped, {0.95f, 0.60f, 0.22f, 1}, {0.98f, 0.95f, 0.90f, 1}, {0.20f, 0.17f, 0.15f, 1}, 1.25f, 0.34f, 0.08f, 0.36f},
        {"panda", "Gacha", S::Quadruped, {0.98f, 0.98f, 0.97f, 1}, {0.90f, 0.90f, 0.88f, 1}, {0.16f, 0.16f, 0.18f, 1}, 1.25f, 0.26f, 0.0f, 0.05f},
    };
    return kinds;
}

// These lists are kept by hand beside the add calls in Animal: a clip added, dropped or renamed
// there needs the same change here. The last four names start with what interactionId() returns
// for the kind.
const std::vector<std::string>& AnimalModels::ClipNames(const Kind& kind) {
    static const std::vector<std::string> quadruped{
        "idle", "idle_look", "walk", "rest", "poke", "fold",
        "food_bowl_a1_t1", "food_bowl_a1_t1_end_1", "drink_bowl_a1_t1", "drink_bowl_a1_t2", "drink_bowl_a1_t1_end_1", "drink_bowl_a1_t2_end_1",
        "quadruped_a2_t0", "quadruped_a2_t1", "quadruped_a2_t0_end_1", "quadruped_a2_t1_end_1"};
    static const std::vector<std::string> bird{
        "idle", "idle_look", "walk", "rest", "poke", "fold",
        "food_bowl_a1_t1", "food_bowl_a1_t1_end_1", "drink_bowl_a1_t1", "drink_bowl_a1_t2", "drink_bowl_a1_t1_end_1", "drink_bowl_a1_t2_end_1",
        "bird_a2_t0", "bird_a2_t1", "bird_a2_t0_end_1", "bird_a2_t1_end_1"};
    return kind.shape == Shape::Bird ? bird : quadruped;
}

// Sizes are multiplied by `s`, so one set of proportions fits small and large kinds. The left side
// is at +x, since the animal faces +z.
std::vector<uint8_t> AnimalModels::Animal(const Kind& k) {
    B b;
    const float s = k.size;
    const bool bird = k.shape == Shape::Bird;
    Rig r;
    // The skeleton at rest: standing, facing +z.
    const float hip = k.legLength * s * 0.8f;
    const float bodyR = (bird ? 0.14f : 0.11f) * s;
    // The legs hang 0.6 of the body radius below the body's middle, so this puts their joints
    // exactly at hip height. For a quadruped of size 1 and leg length 0.34: hip 0.272, radius
    // 0.11, body at 0.338, leg joints back at 0.272.
    const float bodyY = hip + bodyR * 0.6f;
    const float half = (bird ? 0.16f : 0.24f) * s;
    // The root stays at the origin on the floor, so scaling it in a clip squashes the animal
    // towards the ground and not towards its middle.
    r.root = b.AddNode("Bip001");
    r.body = b.AddNode("Body", r.root, {0, bodyY, 0});
    const glm::vec3 headAt = bird ? glm::vec3(0, 0.30f * s, 0.16f * s) : glm::vec3(0, 0.14f * s, half + 0.04f * s);
    r.head = b.AddNode("Head", r.body, headAt);
    r.tail = b.AddNode("Tail", r.body, {0, 0.04f * s, -half});
    if (bird) {
        r.wingL = b.AddNode("WingL", r.body, {bodyR, 0.02f * s, 0});
        r.wingR = b.AddNode("WingR", r.body, {-bodyR, 0.02f * s, 0});
        r.legs = {b.AddNode("LegL", r.body, {0.06f * s, -bodyR * 0.6f, 0}), b.AddNode("LegR", r.body, {-0.06f * s, -bodyR * 0.6f, 0})};
    } else {
        r.earL = b.AddNode("EarL", r.head, {0.06f * s, 0.08f * s, -0.02f * s});
        r.earR = b.AddNode("EarR", r.head, {-0.06f * s, 0.08f * s, -0.02f * s});
        // The order of these pairs gives front left, front right, back left, back right, which the
        // clips rely on when they pick legs by index.
        for (auto [x, z] : {std::pair{0.08f, 0.7f}, {-0.08f, 0.7f}, {0.08f, -0.7f}, {-0.08f, -0.7f}})
            r.legs.push_back(b.AddNode(std::string("Leg") + (z > 0 ? "F" : "B") + (x > 0 ? "L" : "R"), r.body, {x * s, -bodyR * 0.6f, z * half}));
    }
    // Attachment points are left out of the joint list: they carry no paper and just follow the
    // head or body they hang from.
    b.AddNode("head_accessory", r.head, {0, 0.12f * s, 0.02f * s});
    b.AddNode("HeadTop", r.head, {0, 0.30f * s, 0});
    b.AddNode("back_accessory", r.body, {0, bodyR + 0.01f * s, -0.04f * s});
    // Where a partner stands for an interaction with this animal.
    b.AddNode("trigger1", -1, {0, 0, 0.75f * s + 0.3f});
    // Has no parent, because the skeleton moves the mesh through the skin, not through the node
    // tree.
    const int meshNode = b.AddNode(k.id + "_mesh");
    // This order fixes the joint numbers: root 0, body 1, head 2, tail 3, then two ears or wings
    // as 4 and 5, and the legs from 6. It has to be complete before any paper is bound.
    r.joints = {r.root, r.body, r.head, r.tail};
    for (int n : {r.earL, r.earR, r.wingL, r.wingR})
        if (n >= 0) r.joints.push_back(n);
    for (int leg : r.legs) r.joints.push_back(leg);
    // The rest position of a node in model space, taken from the translation column. No bone is
    // turned or scaled at rest, so offsets along the model's axes can be added to it directly.
    auto at = [&](int node) { return glm::vec3(b.GlobalMatrix(node)[3]); };

    // One mesh for each paper colour. A skinning choice holds for the shapes added after it to
    // that same mesh, so it is set again whenever the next shape belongs to another bone.
    PaperMesh main, accent, dark;
    const glm::vec3 bodyC = at(r.body), headC = at(r.head), tailC = at(r.tail);
    main.SetSkinning(PaperMesh::Rigid(r.Joint(r.body)));
    if (bird) {
        main.AddLoft(Ring(bodyC + glm::vec3(0, 0, -half), 'z', bodyR * 0.5f, bodyR * 0.5f, 6, 30), Ring(bodyC + glm::vec3(0, 0.02f * s, half * 0.6f), 'z', bodyR, bodyR * 0.9f, 6, 30));
        // Closes the breast with a pyramid on the very ring that ended the loft; change both
        // together or a gap opens.
        main.AddPyramid(Ring(bodyC + glm::vec3(0, 0.02f * s, half * 0.6f), 'z', bodyR, bodyR * 0.9f, 6, 30), bodyC + glm::vec3(0, 0.08f * s, half * 1.2f));
        // The neck up to the head.
        main.SetSkinning(PaperMesh::Rigid(r.Joint(r.head)));
        // The whole neck is bound to the head, so it swings stiffly about the head joint, and its
        // lower end starts inside the body.
        main.AddLoft(Ring(bodyC + glm::vec3(0, 0.04f * s, half * 0.7f), 'y', 0.035f * s, 0.035f * s, 4, 45), Ring(headC, 'y', 0.03f * s, 0.03f * s, 4, 45));
        // Two pyramids base to base make the head, a tall one upwards and a shallow one downwards,
        // so both must share the same ring.
        main.AddPyramid(Ring(headC, 'y', 0.06f * s, 0.06f * s, 5), headC + glm::vec3(0, 0.09f * s, -0.01f * s));
        main.AddPyramid(Ring(headC, 'y', 0.06f * s, 0.06f * s, 5), headC - glm::vec3(0, 0.04f * s, 0));
        accent.SetSkinning(PaperMesh::Rigid(r.Joint(r.head)));
        accent.AddPyramid(Ring(headC + glm::vec3(0, 0.02f * s, 0.04f * s), 'z', 0.025f * s, 0.02f * s, 4, 45), headC + glm::vec3(0, 0.015f * s, 0.16f * s));
        for (int wing : {r.wingL, r.wingR}) {
            // Mirrors the x offsets and the facing, so that one formula serves both wings.
            const float side = wing == r.wingL ? 1.0f : -1.0f;
            const glm::vec3 w = at(wing);
            main.SetSkinning(PaperMesh::Rigid(r.Joint(wing)));
            main.AddSheet({w + glm::vec3(0, 0, half * 0.5f), w + glm::vec3(side * 0.05f * s, 0.01f * s, -half * 1.1f), w + glm::vec3(side * 0.01f * s, -0.06f * s, -half * 0.6f)},
                          {side, 0, 0}, 0.008f * s);
        }
        dark.SetSkinning(PaperMesh::Rigid(r.Joint(r.tail)));
        dark.AddSheet({tailC, tailC + glm::vec3(0.06f * s, 0.05f * s, -k.tailLength * s), tailC + glm::vec3(-0.06f * s, 0.05f * s, -k.tailLength * s)}, kY, 0.008f * s);
    } else {
        // Six sides at phase 30 put a corner at 90 degrees, so a ridge runs along the back. The
        // front ring is wider than the rear one, which gives the body its chest.
        main.AddLoft(Ring(bodyC + glm::vec3(0, 0, -half), 'z', bodyR * 0.9f, bodyR * 0.85f, 6, 30), Ring(bodyC + glm::vec3(0, 0.01f * s, half), 'z', bodyR * 1.1f, bodyR, 6, 30));
        main.SetSkinning(PaperMesh::Rigid(r.Joint(r.head)));
        const float hr = 0.09f * s;
        // The head: a faceted block with a snout.
        main.AddLoft(Ring(headC + glm::vec3(0, 0, -0.06f * s), 'z', hr, hr * 0.9f, 6, 30), Ring(headC + glm::vec3(0, -0.01f * s, 0.06f * s), 'z', hr * 0.9f, hr * 0.8f, 6, 30));
        accent.SetSkinning(PaperMesh::Rigid(r.Joint(r.head)));
        // Kinds with ears longer than 0.2 get a snout of 0.05 instead of 0.09, so at size 1 the
        // tip lies 0.11 or 0.15 in front of the head joint.
        accent.AddPyramid(Ring(headC + glm::vec3(0, -0.02f * s, 0.06f * s), 'z', hr * 0.55f, hr * 0.45f, 5, 90), headC + glm::vec3(0, -0.03f * s, 0.06f * s + (k.earLength > 0.2f ? 0.05f : 0.09f) * s));
        dark.SetSkinning(PaperMesh::Rigid(r.Joint(r.head)));
        // Repeats the snout's length formula so that the nose sits on its tip; the two have to
        // change together.
        const glm::vec3 nose = headC + glm::vec3(0, -0.02f * s, 0.06f * s + (k.earLength > 0.2f ? 0.05f : 0.09f) * s);
        dark.AddPyramid(Ring(nose - glm::vec3(0, 0, 0.02f * s), 'z', 0.015f * s, 0.012f * s, 3, 90), nose + glm::vec3(0, 0, 0.008f * s));
        // The eyes start at 0.062, just beyond the head's front face at 0.06, so that they are not
        // buried in it.
        for (float side : {1.0f, -1.0f})
            dark.AddPyramid(Ring(headC + glm::vec3(side * 0.045f * s, 0.025f * s, 0.062f * s), 'z', 0.012f * s, 0.012f * s, 4), headC + glm::vec3(side * 0.045f * s, 0.025f * s, 0.075f * s));
        for (int ear : {r.earL, r.earR}) {
            const glm::vec3 e = at(ear);
            // Picked before the skinning is set, because the ear joint has to be set on the same
            // mesh that receives the ear.
            PaperMesh& paper = k.id == "panda" ? dark : main;
            paper.SetSkinning(PaperMesh::Rigid(r.Joint(ear)));
            // Ear length 0 means round ears: a short six-sided disc is built, since a triangle of
            // no height would have no area.
            if (k.earLength > 0.0f)
                paper.AddSheet({e - glm::vec3(0.035f * s, 0, 0), e + glm::vec3(0.035f * s, 0, 0), e + glm::vec3(0, k.earLength * s, 0)}, kZ, 0.01f * s);
            else
                paper.AddLoft(Ring(e, 'z', 0.035f * s, 0.035f * s, 6), Ring(e + glm::vec3(0, 0, 0.015f * s), 'z', 0.035f * s, 0.035f * s, 6));
        }
        // The last joint set on this mesh was a head or ear joint, so the tail needs its own.
        main.SetSkinning(PaperMesh::Rigid(r.Joint(r.tail)));
        main.AddSheet({tailC, tailC + glm::vec3(0, 0.08f * s, -k.tailLength * s * 0.6f), tailC + glm::vec3(0, 0.02f * s, -k.tailLength * s)}, kX, 0.02f * s);
        accent.SetSkinning(PaperMesh::Rigid(r.Joint(r.body)));
        accent.AddSheet({bodyC + glm::vec3(0.06f * s, -bodyR * 0.85f, -half * 0.7f), bodyC + glm::vec3(0.07f * s, -bodyR * 0.9f, half * 0.8f),
                         bodyC + glm::vec3(-0.07f * s, -bodyR * 0.9f, half * 0.8f), bodyC + glm::vec3(-0.06f * s, -bodyR * 0.85f, -half * 0.7f)},
                        kY, 0.01f * s);
        if (k.id == "tiger")
            for (float z : {-0.5f, 0.0f, 0.5f})
                dark.AddSheet({bodyC + glm::vec3(0.0f, bodyR * 0.98f, z * half - 0.02f * s), bodyC + glm::vec3(bodyR * 0.8f, bodyR * 0.6f, z * half),
                               bodyC + glm::vec3(0.0f, bodyR * 0.98f, z * half + 0.02f * s), bodyC + glm::vec3(-bodyR * 0.8f, bodyR * 0.6f, z * half)},
                              kY, 0.004f * s);
    }
    // Legs: tapered posts that bend a little with the body at their tops.
    for (int leg : r.legs) {
        // Captured by value below, so the skinning function does not depend on variables of this
        // loop pass.
        const glm::vec3 top = at(leg);
        const uint16_t j = r.Joint(leg), bj = r.Joint(r.body);
        PaperMesh& paper = bird ? accent : (k.id == "panda" ? dark : k.id == "bear" ? main : dark);
        paper.SetSkinning([j, bj, top](const glm::vec3& p) {
            PaperMesh::Influence inf;
            inf.joints = {j, bj, 0, 0};
            // The top ring lies above the limit and follows the leg by 0.7 and the body by 0.3,
            // while the foot ring at height 0 follows the leg alone. The two weights add up to 1
            // in both cases.
            const float towardsBody = p.y > top.y - 0.03f ? 0.3f : 0.0f;
            inf.weights = glm::vec4(1.0f - towardsBody, towardsBody, 0, 0);
            return inf;
        });
        const float w = bird ? 0.012f * s : 0.03f * s;
        // The post runs from the floor to a little above the joint, overlapping the body so that
        // no gap shows when the leg swings.
        paper.AddLoft(Ring({top.x, 0.0f, top.z}, 'y', w * 0.7f, w * 0.7f, 4, 45), Ring({top.x, top.y + 0.03f * s, top.z}, 'y', w, w, 4, 45));
        if (bird) paper.AddSheet({{top.x, 0.002f, top.z - 0.02f * s}, {top.x + 0.04f * s, 0.002f, top.z + 0.06f * s}, {top.x - 0.04f * s, 0.002f, top.z + 0.06f * s}}, kY, 0.004f);
    }
    const int mMain = b.AddMaterial("Paper_" + k.id + "_main", k.main);
    const int mAccent = b.AddMaterial("Paper_" + k.id + "_accent", k.accent);
    const int mDark = b.AddMaterial("Paper_" + k.id + "_dark", k.dark);
    // The skin must get the same joint list that Joint() searched, in the same order, or the paper
    // would follow the wrong bones.
    b.AttachMesh(meshNode, b.AddMesh(k.id, {main.ToPaintablePrimitive(mMain, true), accent.ToPaintablePrimitive(mAccent, true), dark.ToPaintablePrimitive(mDark, true)}),
                 b.AddSkin(k.id + "_skin", r.joints, r.root));

    // ---- clips ------------------------------------------------------------------------------
    const int front = bird ? r.wingL : r.earL;
    // Wings for birds and ears for quadrupeds, so the clips below can move a left and right pair
    // without asking for the shape.
    const int front2 = bird ? r.wingR : r.earR;
    auto legsSwing = [&](float amp, float period) {
        std::vector<B::Track> t;
        for (size_t i = 0; i < r.legs.size(); ++i) {
            // Legs 0 and 3, a diagonal pair, swing together against 1 and 2. A bird has only legs
            // 0 and 1, which therefore alternate. The last key equals the first, so the swing
            // loops without a jump.
            const float sign = (i == 0 || i == 3) ? 1.0f : -1.0f;
            t.push_back(Swing(r.legs[i], kX, {{0, sign * amp}, {period / 2, -sign * amp}, {period, sign * amp}}));
        }
        return t;
    };
    // Uses one name for the animation and its events, so they cannot differ. `length` must equal
    // the time of the last key, as it places the finish event.
    auto add = [&](const std::string& name, std::vector<B::Track> tracks, bool loop, double length, std::vector<V> events = {}) {
        b.AddAnimation(name, tracks, Clip(loop, name, length, std::move(events)));
    };
    // Each track ends on the value it began with, which keeps the loop seamless.
    add("idle", {Move(r.body, "scale", {{0, {1, 1, 1}}, {1, {1, 1.03f, 1}}, {2, {1, 1, 1}}}), Swing(r.head, kX, {{0, 0}, {1, -4}, {2, 0}}),
                 Swing(r.tail, kY, {{0, -12}, {1, 12}, {2, -12}}), Swing(front, kZ, {{0, 0}, {1.4f, bird ? 10.0f : -12.0f}, {1.6f, 0}, {2, 0}})},
        true, 2.0);
    // Two keys with the same angle hold the look: left from 0.5 to 1.2 seconds, right from 1.7 to
    // 2.4.
    add("idle_look", {Swing(r.head, kY, {{0, 0}, {0.5f, 35}, {1.2f, 35}, {1.7f, -30}, {2.4f, -30}, {3, 0}})}, false, 3.0);
    {
        auto walk = legsSwing(bird ? 30.0f : 25.0f, 0.8f);
        // The body rises twice in each cycle, once per step: it is lowest at 0, 0.4 and 0.8, when
        // the legs are spread furthest, and highest at 0.2 and 0.6, when they pass under it.
        walk.push_back(Move(r.body, "translation", {{0, {0, bodyY, 0}}, {0.2f, {0, bodyY + 0.03f * s, 0}}, {0.4f, {0, bodyY, 0}}, {0.6f, {0, bodyY + 0.03f * s, 0}}, {0.8f, {0, bodyY, 0}}}));
        walk.push_back(Swing(r.tail, kY, {{0, -18}, {0.4f, 18}, {0.8f, -18}}));
        add("walk", walk, true, 0.8);
    }
    // Ends lying down, with no return to standing: the body stays at 55 percent of its height.
    // Negative degrees about x swing the legs forward, while positive ones tip the head down.
    add("rest", {Move(r.body, "translation", {{0, {0, bodyY, 0}}, {0.5f, {0, bodyY * 0.55f, 0}}, {3, {0, bodyY * 0.55f, 0}}}),
                 Swing(r.head, kX, {{0, 0}, {0.5f, 14}, {3, 14}}), Swing(r.legs[0], kX, {{0, 0}, {0.5f, -70}, {3, -70}}),
                 Swing(r.legs[1], kX, {{0, 0}, {0.5f, -70}, {3, -70}})},
        false, 3.0);
    // The jump lands at 0.3, and only then does the squash begin, strongest at 0.38. Width 1.15
    // both ways against height 0.8 keeps the volume nearly the same.
    add("poke", {Move(r.root, "translation", {{0, {0, 0, 0}}, {0.15f, {0, 0.18f * s, 0}}, {0.3f, {0, 0, 0}}}),
                 Move(r.root, "scale", {{0, {1, 1, 1}}, {0.3f, {1, 1, 1}}, {0.38f, {1.15f, 0.8f, 1.15f}}, {0.5f, {1, 1, 1}}}),
                 Swing(front, kZ, {{0, 0}, {0.15f, 35}, {0.5f, 0}}), Swing(front2, kZ, {{0, 0}, {0.15f, -35}, {0.5f, 0}})},
        false, 0.5, {Sfx(0.02, "poke", "poke")});
    {
        // Starts almost flat, at 2 percent of full height, overshoots to 1.06 and settles at 1.
        // The start is not 0, which would make the root's matrix impossible to invert.
        std::vector<B::Track> fold{Move(r.root, "scale", {{0, {1, 0.02f, 1}}, {0.5f, {1, 0.6f, 1}}, {1.0f, {1, 1.06f, 1}}, {1.2f, {1, 1, 1}}})};
        for (size_t i = 0; i < r.legs.size(); ++i) {
            // Even indices are left legs and odd ones right legs for both shapes, so these signs
            // splay the legs outwards on either side while the animal is flat.
            const float side = (i % 2 == 0) ? 85.0f : -85.0f;
            fold.push_back(Swing(r.legs[i], kZ, {{0, side}, {0.4f, side}, {1.2f, 0}}));
        }
        fold.push_back(Swing(r.head, kX, {{0, 80}, {0.5f, 80}, {1.2f, 0}}));
        fold.push_back(Swing(r.tail, kX, {{0, -70}, {0.6f, -70}, {1.2f, 0}}));
        add("fold", fold, false, 1.2, {Sfx(0.0, "fold", "fold")});
    }
    // At a facility: head down to the bowl, then up with a happy hop.
    auto dip = [&](float from, float to) { return Swing(r.head, kX, {{0, from}, {0.3f, to}, {0.6f, to - 8}, {0.9f, to}, {1.2f, to - 8}, {1.5f, to}}); };
    auto hop = [&]() {
        // The root's first key is at 0.3, so it stays on the floor until the head is up.
        return std::vector<B::Track>{Swing(r.head, kX, {{0, 35}, {0.3f, 0}, {0.8f, 0}}),
                                     Move(r.root, "translation", {{0.3f, {0, 0, 0}}, {0.45f, {0, 0.12f * s, 0}}, {0.6f, {0, 0, 0}}, {0.8f, {0, 0, 0}}})};
    };
    add("food_bowl_a1_t1", {dip(0, 35)}, false, 1.5);
    add("food_bowl_a1_t1_end_1", hop(), false, 0.8, {Sfx(0.05, "food_bowl_a1_t1_end_1", "munch")});
    add("drink_bowl_a1_t1", {dip(0, 35)}, false, 1.5);
    add("drink_bowl_a1_t2", {dip(0, 35)}, false, 1.5);
    add("drink_bowl_a1_t1_end_1", hop(), false, 0.8);
    add("drink_bowl_a1_t2_end_1", hop(), false, 0.8);
    // With another animal: the starter stays and nods, the partner bows back, then both hop.
    const std::string group = k.interactionId();
    // Both halves of the meeting last 1.6 seconds, so the two animals finish together when started
    // together.
    add(group + "_a2_t0", {Swing(r.head, kX, {{0, 0}, {0.4f, 20}, {0.8f, 0}, {1.2f, 20}, {1.6f, 0}}), Swing(r.tail, kY, {{0, -25}, {0.8f, 25}, {1.6f, -25}})}, false, 1.6);
    // The head hangs from the body, so the angles add up: 12 and 25 degrees put it 37 degrees down
    // at the deepest point.
    add(group + "_a2_t1", {Swing(r.body, kX, {{0, 0}, {0.5f, 12}, {1.1f, 12}, {1.6f, 0}}), Swing(r.head, kX, {{0, 0}, {0.5f, 25}, {1.1f, 25}, {1.6f, 0}})}, false, 1.6);
    add(group + "_a2_t0_end_1", hop(), false, 0.8);
    add(group + "_a2_t1_end_1", hop(), false, 0.8);
    // Names a clip by its text, so it has to change if "idle" is ever renamed.
    b.SetSceneExtras(B::Object({{"animator", B::Object({{"defaultState", B::Text("idle")}})}}));
    return b.Glb();
}

std::vector<uint8_t> AnimalModels::FoldModel(const Kind& k) {
    B b;
    // A square sheet on four flap bones that fold up into a paper packet; afterwards the static
    // packet takes the sheet's place (the sheet exists only for the fold).
    const float h = 0.3f * k.size;
    const int root = b.AddNode("Bip001");
    std::vector<int> flaps;
    for (int i = 0; i < 4; ++i) {
        // The bones sit at the middles of the sheet's four edges. Turning each by -a about y
        // points its own x axis away from the centre: bone 1 is at (0, 0, h) with x along +z.
        const float a = glm::half_pi<float>() * static_cast<float>(i);
        flaps.push_back(b.AddNode("Flap" + std::to_string(i + 1), root, {std::cos(a) * h, 0, std::sin(a) * h}, glm::angleAxis(-a, kY)));
    }
    const int sheetNode = b.AddNode(k.id + "_fold_sheet");
    const int formNode = b.AddNode(k.id + "_fold_form");
    // The root comes first, so the middle square uses joint 0 and flap i uses joint i + 1.
    std::vector<int> joints{root};
    joints.insert(joints.end(), flaps.begin(), flaps.end());
    PaperMesh sheet, form;
    sheet.SetSkinning(PaperMesh::Rigid(0));
    sheet.AddSheet({{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}}, kY, 0.006f);
    for (int i = 0; i < 4; ++i) {
        // Each flap lies flat outward of its edge at rest, in its bone's frame: x away from the middle.
        const glm::mat4 m = b.GlobalMatrix(flaps[static_cast<size_t>(i)]);
        auto world = [&](float x, float z) { return glm::vec3(m * glm::vec4(x, 0, z, 1)); };
        sheet.SetSkinning(PaperMesh::Rigid(static_cast<uint16_t>(i + 1)));
        // Each flap narrows from the full edge, 2h, at its hinge to h at its outer side. With h at
        // 0.3 it reaches 0.42 beyond the edge.
        sheet.AddSheet({world(0, -h), world(0, h), world(h * 1.4f, h * 0.5f), world(h * 1.4f, -h * 0.5f)}, kY, 0.006f);
    }
    // Radius 1.41h at phase 45 puts the corners at about h in x and z, so the packet stands on the
    // same square as the sheet's middle.
    form.AddLoft(Ring({0, 0, 0}, 'y', h * 1.41f, h * 1.41f, 4, 45), Ring({0, h * 1.2f, 0}, 'y', h * 1.41f, h * 1.41f, 4, 45));
    form.AddPyramid(Ring({0, h * 1.2f, 0}, 'y', h * 1.41f, h * 1.41f, 4, 45), {0, h * 1.7f, 0});
    const int paper = b.AddMaterial("Paper_" + k.id + "_fold", k.main, "OPAQUE", 0.5, true);
    b.AttachMesh(sheetNode, b.AddMesh(k.id + "_fold_sheet", {sheet.ToPrimitive(paper, true)}), b.AddSkin(k.id + "_fold_skin", joints, root));
    // Attached without a skin and under no bone, so the clip's tracks do not move the packet.
    b.AttachMesh(formNode, b.AddMesh(k.id + "_fold_form", {form.ToPrimitive(paper, false)}));
    std::vector<B::Track> fold;
    for (size_t i = 0; i < flaps.size(); ++i) {
        // Must equal the rotation given to the bone above, because the keys replace it; otherwise
        // the flap would snap round when the clip starts.
        const glm::quat rest = glm::angleAxis(-glm::half_pi<float>() * static_cast<float>(i), kY);
        // The fold is the right-hand factor, so it turns about the flap's own hinge before the
        // bone's heading applies. At 100 degrees a flap leans 10 degrees inwards past upright.
        const glm::quat up = rest * glm::angleAxis(glm::radians(100.0f), kZ);
        // Staggers the flaps, so that the last one moves from 0.45 to 0.95.
        const float start = 0.15f * static_cast<float>(i);
        B::Track t;
        t.node = flaps[i];
        t.path = "rotation";
        t.times = {0.0f, start, start + 0.5f, 1.2f};
        for (const glm::quat& q : {rest, rest, up, up}) t.values.push_back({q.x, q.y, q.z, q.w});
        fold.push_back(t);
    }
    // Pulls the sheet in and up from 0.9 on, as the last flap is closing.
    fold.push_back(Move(root, "scale", {{0, {1, 1, 1}}, {0.9f, {1, 1, 1}}, {1.2f, {0.6f, 1.4f, 0.6f}}}));
    b.AddAnimation("fold", fold, Clip(false, "fold", 1.2, {Sfx(0.0, "fold", "fold")}));
    return b.Glb();
}

std::vector<uint8_t> AnimalModels::Facility(const std::string& id) {
    B b;
    // Only "drink_bowl" gets the wide bowl with two places; any other id yields the single food
    // bowl.
    const bool two = id == "drink_bowl";
    const int root = b.AddNode(id);
    const int bowl = b.AddNode(id + "_bowl", root);
    PaperMesh outside, inside;
    const float rx = two ? 0.5f : 0.25f, rz = 0.22f;
    outside.AddLoft(Ring({0, 0, 0}, 'y', rx * 0.8f, rz * 0.8f, 8), Ring({0, 0.16f, 0}, 'y', rx, rz, 8));
    // The contents end at 0.14, below the rim at 0.16, and are narrower than the bowl, so they
    // stay inside it.
    inside.AddLoft(Ring({0, 0.10f, 0}, 'y', rx * 0.85f, rz * 0.8f, 8), Ring({0, 0.14f, 0}, 'y', rx * 0.9f, rz * 0.85f, 8));
    // Braced lists are evaluated from left to right, so the bowl's material is added before that
    // of its contents.
    b.AttachMesh(bowl, b.AddMesh(id, {outside.ToPrimitive(b.AddMaterial("PaperBowl", {0.84f, 0.33f, 0.30f, 1}), false),
                                      inside.ToPrimitive(b.AddMaterial(two ? "PaperWater" : "PaperFood", two ? glm::vec4(0.45f, 0.70f, 0.86f, 1) : glm::vec4(0.85f, 0.62f, 0.34f, 1)), false)}));
    // Trigger points: where an animal stands to use the facility, facing it.
    if (two) {
        // Animals face +z, so the half turn makes one standing in front of the bowl look back at
        // it. Two places here match the drink_bowl clips ending in t1 and t2 that Animal makes;
        // food_bowl has only t1.
        b.AddNode("trigger1", root, {-0.35f, 0, 0.55f}, glm::angleAxis(glm::pi<float>(), kY));
        b.AddNode("trigger2", root, {0.35f, 0, 0.55f}, glm::angleAxis(glm::pi<float>(), kY));
    } else {
        b.AddNode("trigger1", root, {0, 0, 0.5f}, glm::angleAxis(glm::pi<float>(), kY));
    }
    return b.Glb();
}

}  // namespace plyfold::modelgen
