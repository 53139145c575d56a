/*
 * Lists generated files by path, each with a function that returns its bytes, and builds three
 * models itself: a fox, a ground tile and a serpent. The catalogue only stores the functions; a
 * model is built when its function is called. The three builders take the same path: nodes go into
 * a GltfBuilder, faces into one PaperMesh per paper colour, these become primitives of one mesh,
 * and Glb() writes the result. Bones come before geometry, since vertices refer to them by their
 * place in the joint list. The helpers at the top make rings of corners, animation tracks and clip
 * events.
 */
#include "modelgen/PaperModels.h"

#include "modelgen/EquipmentModels.h"
#include "modelgen/GltfBuilder.h"
#include "modelgen/PaperMesh.h"
#include "modelgen/AnimalModels.h"
#include "modelgen/AnimalTemplates.h"
#include "modelgen/WorldModels.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace plyfold::modelgen {
namespace {

using V = tinygltf::Value;
using B = GltfBuilder;

// Paper colours (linear).
constexpr glm::vec4 kOrange(0.91f, 0.51f, 0.23f, 1.0f);
constexpr glm::vec4 kCream(0.96f, 0.91f, 0.80f, 1.0f);
constexpr glm::vec4 kBrown(0.36f, 0.24f, 0.17f, 1.0f);
constexpr glm::vec4 kGrass(0.55f, 0.74f, 0.42f, 1.0f);
constexpr glm::vec4 kSoil(0.62f, 0.47f, 0.33f, 1.0f);

// glTF stores a rotation as x, y, z, w, while glm::quat's constructor takes w first, so the parts
// are copied by name. 90 degrees about x gives (0.707, 0, 0, 0.707). The axis may have any length
// but zero.
glm::vec4 Turn(const glm::vec3& axis, float degrees) {
    glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    return glm::vec4(q.x, q.y, q.z, q.w);
}
glm::vec4 Vec(const glm::vec3& v) { return glm::vec4(v, 0.0f); }

// A rotation track about one axis through (time, degrees) keys.
B::Track Swing(int node, const glm::vec3& axis, std::vector<std::pair<float, float>> keys, std::string interpolation = "LINEAR") {
    // The angles replace the node's own rotation instead of adding to it; the nodes animated here
    // are added without one, so 0 degrees is the rest pose. "LINEAR" turns the shorter way round,
    // so keep neighbouring keys less than 180 degrees apart.
    B::Track t;
    t.node = node;
    t.path = "rotation";
    t.interpolation = std::move(interpolation);
    for (auto [time, degrees] : keys) {
        t.times.push_back(time);
        t.values.push_back(Turn(axis, degrees));
    }
    return t;
}

B::Track Move(int node, const std::string& path, std::vector<std::pair<float, glm::vec3>> keys) {
    // Keys replace the node's own translation or scale too, which is why the walk's body keys
    // repeat its rest height of 0.42.
    B::Track t;
    t.node = node;
    t.path = path;
    for (auto [time, v] : keys) {
        t.times.push_back(time);
        t.values.push_back(Vec(v));
    }
    return t;
}

// A cubic-spline track easing in and out between its keys (zero tangents).
B::Track Ease(B::Track t) {
    // One value becomes three, so three keys end up with 3 times and 9 values. Apply this once per
    // track, as a second pass would triple them again. Two equal keys in a row hold still between
    // them, which the fold clip uses for its pauses.
    t.interpolation = "CUBICSPLINE";
    std::vector<glm::vec4> values;
    for (const auto& v : t.values) values.insert(values.end(), {glm::vec4(0.0f), v, glm::vec4(0.0f)});
    t.values = std::move(values);
    return t;
}

V Event(double time, const std::string& function, const std::string& text) {
    return B::Object({{"time", B::Number(time)}, {"function", B::Text(function)}, {"string", B::Text(text)}});
}

// The clip's start and end reports, which the game's event receivers relay.
std::vector<V> StartAndEnd(const std::string& clip, double length, std::vector<V> between = {}) {
    std::vector<V> events{Event(0, "OnAnimStarted", clip)};
    // Events in between keep the order they are given in; nothing sorts them, so pass them by
    // rising time and before `length`.
    for (auto& e : between) events.push_back(std::move(e));
    events.push_back(Event(length, "OnAnimFinished", clip));
    return events;
}

V ClipExtras(bool loop, std::vector<V> events) { return B::Object({{"loop", B::Flag(loop)}, {"events", B::Array(std::move(events))}}); }

// A ring of corners around a centre in the plane across `axis` ("x", "y" or "z").
std::vector<glm::vec3> Ring(const glm::vec3& centre, char axis, float rx, float ry, int sides, float phaseDegrees = 0) {
    // Corners run evenly from the phase angle, so two rings with the same side count and phase
    // pair up for AddLoft. Four sides at 45 degrees with radius 0.04 put corners at ±0.028 both
    // ways, a square in line with the axes. A letter other than z or y counts as x.
    std::vector<glm::vec3> ring;
    for (int i = 0; i < sides; ++i) {
        float a = glm::radians(phaseDegrees) + glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        float c = std::cos(a) * rx, s = std::sin(a) * ry;
        ring.push_back(centre + (axis == 'z' ? glm::vec3(c, s, 0) : axis == 'y' ? glm::vec3(c, 0, s) : glm::vec3(0, s, c)));
    }
    return ring;
}

}  // namespace

const std::vector<PaperModels::Entry>& PaperModels::Catalogue() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The lambdas capture by value, since they are called after the loop variables are
    // gone.
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> e{
            {"Models/PaperFox.glb", [] { return PaperFox(); }},
            {"Models/GroundTile.glb", [] { return GroundTile(); }},
            {"Models/GachaMachine.glb", [] { return WorldModels::GachaMachine(); }},
        };
        // The world: islands with their navmeshes, habitat stages, props, map areas, pickups, doodads.
        for (const auto& island : WorldModels::Islands()) {
            e.push_back({"Bundles/island/" + island.id + ".glb", [island] { return WorldModels::IslandModel(island); }});
            e.push_back({"Bundles/navmesh/" + island.id + ".navmesh", [island] { return WorldModels::IslandNavMesh(island); }});
        }
        for (const auto& kind : WorldModels::HabitatKinds())
            for (int stage = 1; stage <= WorldModels::kStages; ++stage)
                e.push_back({"Bundles/habitat/habitat_" + kind + "_lv" + std::to_string(stage) + ".glb",
                             [kind, stage] { return WorldModels::HabitatModel(kind, stage); }});
        // Capturing the bare pointer is enough here: it points to a string literal, which lives as
        // long as the program.
        for (const char* kind : {"tree", "rock", "flower", "flowerpot"})
            e.push_back({std::string("Bundles/props/") + kind + ".glb", [kind] { return WorldModels::PropModel(kind); }});
        e.push_back({"Bundles/box/box_meadowlands.glb", [] { return WorldModels::BoxModel("box_meadowlands", 1); }});
        // The second area lies beside the first, their seas (36 across from the middle) touching.
        e.push_back({"Bundles/box/box_riverside.glb", [] { return WorldModels::BoxModel("box_riverside", 2, {72.0f, 0.0f, 0.0f}); }});
        // The power-up pickups by their reward's template path ("Powerup/woodenBox").
        e.push_back({"Bundles/powerup/woodenBox.glb", [] { return WorldModels::ChestPickup("woodenBox", {0.60f, 0.42f, 0.27f, 1}, {0.79f, 0.61f, 0.43f, 1}); }});
        e.push_back({"Bundles/powerup/giftBox.glb", [] { return WorldModels::ChestPickup("giftBox", {0.84f, 0.33f, 0.30f, 1}, {0.95f, 0.76f, 0.30f, 1}); }});
        e.push_back({"Bundles/powerup/treasureShip.glb", [] { return WorldModels::BoatPickup(); }});
        // The offline-earnings, crane-delivery and lucky-cat pickups: the same folded box in their
        // own paper colours.
        e.push_back({"Bundles/powerup/offline.glb", [] { return WorldModels::ChestPickup("offline", {0.36f, 0.52f, 0.78f, 1}, {0.93f, 0.91f, 0.85f, 1}); }});
        e.push_back({"Bundles/powerup/crane.glb", [] { return WorldModels::ChestPickup("crane", {0.95f, 0.94f, 0.90f, 1}, {0.82f, 0.26f, 0.28f, 1}); }});
        e.push_back({"Bundles/powerup/luckyCat.glb", [] { return WorldModels::ChestPickup("luckyCat", {0.96f, 0.80f, 0.30f, 1}, {0.95f, 0.94f, 0.90f, 1}); }});
        // Decorations by their template path ("Deco/flowerpot").
        e.push_back({"Bundles/deco/deco_paper_lantern.glb", [] { return WorldModels::PropModel("deco_paper_lantern"); }});
        e.push_back({"Bundles/deco/flowerpot.glb", [] { return WorldModels::PropModel("flowerpot"); }});
        for (const char* kind : {"deco_paper_tulip", "deco_paper_shrub", "deco_paper_fence", "deco_paper_buoy", "deco_paper_lilypad"})
            e.push_back({std::string("Bundles/deco/") + kind + ".glb", [kind] { return WorldModels::PropModel(kind); }});
        e.push_back({"Bundles/pickup/pickup_dirt.glb", [] { return WorldModels::DirtPickup(); }});
        e.push_back({"Bundles/doodad/doodad_butterfly.glb", [] { return WorldModels::ButterflyDoodad(); }});
        e.push_back({"Bundles/doodad/doodad_fish.glb", [] { return WorldModels::FishDoodad(); }});
        // The animals with their one-off fold models, and the facilities they use.
        // The models sit in a bundle of their own, so the templates the game spawns can take the
        // kinds' names ("Plyfold/fox").
        for (const auto& kind : AnimalModels::Kinds()) {
            e.push_back({"Bundles/plyfoldmodel/" + kind.id + ".glb", [kind] { return AnimalModels::Animal(kind); }});
            e.push_back({"Bundles/plyfoldmodel/" + kind.id + "_fold.glb", [kind] { return AnimalModels::FoldModel(kind); }});
            e.push_back({"Bundles/plyfold/" + kind.id + ".template", [kind] { return AnimalTemplates::Animal(kind); }});
            e.push_back({"Bundles/plyfold/" + kind.id + "_fold.template", [kind] { return AnimalTemplates::FoldModel(kind); }});
        }
        for (const char* facility : {"food_bowl", "drink_bowl"}) {
            e.push_back({std::string("Bundles/facility/") + facility + ".glb", [facility] { return AnimalModels::Facility(facility); }});
            e.push_back({std::string("Bundles/props/") + facility + ".template", [facility] { return AnimalTemplates::Facility(facility); }});
        }
        // Equipment worn by animals, by template name ("Equipments/" + templateName).
        for (const std::string& name : EquipmentModels::Names())
            e.push_back({"Equipments/" + name + ".glb", [name] { return EquipmentModels::Equipment(name); }});
        return e;
    }();
    return entries;
}

// Parts are placed in model coordinates at the rest pose, not relative to their bones; the skin's
// inverse bind matrices undo the bones' placement. Moving a bone here therefore means moving its
// geometry as well. Left parts lie at +x, as the fox faces +z.
std::vector<uint8_t> PaperModels::PaperFox() {
    GltfBuilder b;
    // The skeleton, in the rest pose (standing, facing +z).
    int root = b.AddNode("Root");
    int body = b.AddNode("Body", root, {0, 0.42f, 0});
    int head = b.AddNode("Head", body, {0, 0.16f, 0.30f});
    int earL = b.AddNode("EarL", head, {0.065f, 0.08f, -0.02f});
    int earR = b.AddNode("EarR", head, {-0.065f, 0.08f, -0.02f});
    int tail = b.AddNode("Tail", body, {0, 0.06f, -0.28f});
    int legFL = b.AddNode("LegFL", body, {0.09f, -0.04f, 0.18f});
    int legFR = b.AddNode("LegFR", body, {-0.09f, -0.04f, 0.18f});
    int legBL = b.AddNode("LegBL", body, {0.09f, -0.04f, -0.18f});
    int legBR = b.AddNode("LegBR", body, {-0.09f, -0.04f, -0.18f});
    // At y 0.42 + 0.16 + 0.26 = 0.84 it clears the ear tips at 0.80. It is left out of `joints`,
    // as no vertex follows it.
    b.AddNode("HeadTop", head, {0, 0.26f, 0});  // a marker: where bubbles and hats go
    // The mesh has a node outside the skeleton: glTF ignores the node transform of a skinned mesh,
    // and the joints alone place it.
    int meshNode = b.AddNode("FoxMesh");
    std::vector<int> joints{root, body, head, earL, earR, tail, legFL, legFR, legBL, legBR};
    // Gives a node's place in `joints`, which is what vertices store: the tail is 5, the front
    // left leg 6. A node missing from the list would come out as 10, one past the last joint, so a
    // new bone has to be listed there first.
    auto joint = [&](int node) { return static_cast<uint16_t>(std::find(joints.begin(), joints.end(), node) - joints.begin()); };

    // One mesh per colour, as a primitive has a single material. The skinning set last on a mesh
    // holds until its next SetSkinning.
    PaperMesh orange, cream, brown;
    // The body: a tapered hexagonal tube.
    orange.SetSkinning(PaperMesh::Rigid(joint(body)));
    orange.AddLoft(Ring({0, 0.45f, -0.28f}, 'z', 0.10f, 0.09f, 6, 30), Ring({0, 0.46f, 0.24f}, 'z', 0.12f, 0.11f, 6, 30));
    // The head: a five-sided cone to the snout.
    orange.SetSkinning(PaperMesh::Rigid(joint(head)));
    orange.AddPyramid({{0.10f, 0.55f, 0.24f}, {0.06f, 0.67f, 0.24f}, {-0.06f, 0.67f, 0.24f}, {-0.10f, 0.55f, 0.24f}, {0, 0.49f, 0.24f}},
                      {0, 0.55f, 0.47f});
    // Ears and tail: paper sheets with a slight thickness.
    orange.SetSkinning(PaperMesh::Rigid(joint(earL)));
    orange.AddSheet({{0.03f, 0.64f, 0.28f}, {0.11f, 0.64f, 0.28f}, {0.07f, 0.80f, 0.28f}}, {0, 0, 1}, 0.012f);
    orange.SetSkinning(PaperMesh::Rigid(joint(earR)));
    orange.AddSheet({{-0.03f, 0.64f, 0.28f}, {-0.11f, 0.64f, 0.28f}, {-0.07f, 0.80f, 0.28f}}, {0, 0, 1}, 0.012f);
    orange.SetSkinning(PaperMesh::Rigid(joint(tail)));
    orange.AddSheet({{0, 0.50f, -0.26f}, {0, 0.60f, -0.36f}, {0, 0.63f, -0.50f}, {0, 0.52f, -0.44f}}, {1, 0, 0}, 0.02f);
    cream.SetSkinning(PaperMesh::Rigid(joint(tail)));
    cream.AddSheet({{0, 0.63f, -0.50f}, {0, 0.68f, -0.60f}, {0, 0.57f, -0.55f}, {0, 0.52f, -0.44f}}, {1, 0, 0}, 0.02f);
    // A cream belly and a brown nose.
    cream.SetSkinning(PaperMesh::Rigid(joint(body)));
    cream.AddSheet({{0.06f, 0.36f, -0.18f}, {0.07f, 0.36f, 0.20f}, {-0.07f, 0.36f, 0.20f}, {-0.06f, 0.36f, -0.18f}}, {0, 1, 0}, 0.01f);
    brown.SetSkinning(PaperMesh::Rigid(joint(head)));
    brown.AddPyramid({{0.02f, 0.545f, 0.44f}, {0, 0.57f, 0.44f}, {-0.02f, 0.545f, 0.44f}}, {0, 0.55f, 0.48f});
    // Legs: tapered square posts; their tops bend with the body.
    for (int leg : {legFL, legFR, legBL, legBR}) {
        glm::vec3 hip = glm::vec3(b.GlobalMatrix(leg)[3]);
        uint16_t j = joint(leg), bj = joint(body);
        brown.SetSkinning([j, bj, hip](const glm::vec3& p) {
            PaperMesh::Influence inf;
            inf.joints = {j, bj, 0, 0};
            // For a hip at y 0.38 the limit is 0.33. A leg has corners only at its foot (y 0) and
            // its top (0.42), so the foot follows the leg bone alone, while the top takes 0.7 from
            // the leg and 0.3 from the body. The weights must add up to 1.
            float towardsBody = p.y > hip.y - 0.05f ? 0.3f : 0.0f;
            inf.weights = glm::vec4(1.0f - towardsBody, towardsBody, 0, 0);
            return inf;
        });
        brown.AddLoft(Ring({hip.x, 0.0f, hip.z}, 'y', 0.022f, 0.022f, 4, 45), Ring({hip.x, hip.y + 0.04f, hip.z}, 'y', 0.04f, 0.04f, 4, 45));
    }

    int mOrange = b.AddMaterial("PaperOrange", kOrange);
    int mCream = b.AddMaterial("PaperCream", kCream);
    int mBrown = b.AddMaterial("PaperBrown", kBrown);
    // Each colour is packed over the whole texture square by itself, so places are unique within
    // one primitive, not across the three.
    int mesh = b.AddMesh("PaperFox", {orange.ToPaintablePrimitive(mOrange, true), cream.ToPaintablePrimitive(mCream, true), brown.ToPaintablePrimitive(mBrown, true)});
    b.AttachMesh(meshNode, mesh, b.AddSkin("PaperFoxSkin", joints, root));

    // Turns follow the right hand: a positive angle about x lowers the snout and sends a hanging
    // leg backwards, one about z lifts a leg towards +x. The looping clips end on the key they
    // began with, so they repeat without a jump. The ear's "STEP" track holds each key: it snaps
    // to -15 degrees at 1.4 s and back at 1.6 s.
    const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // idle: breathing, a slow tail wag, a nod and an ear that flicks once.
    b.AddAnimation("idle",
                   {Move(body, "scale", {{0, {1, 1, 1}}, {1, {1, 1.03f, 1}}, {2, {1, 1, 1}}}),
                    Swing(head, x, {{0, 0}, {1, -4}, {2, 0}}), Swing(tail, y, {{0, -12}, {1, 12}, {2, -12}}),
                    Swing(earL, z, {{0, 0}, {1.4f, -15}, {1.6f, 0}, {2, 0}}, "STEP")},
                   ClipExtras(true, StartAndEnd("idle", 2)));
    // walk: legs in diagonal pairs, a bobbing body, in place (the agent moves the animal).
    b.AddAnimation("walk",
                   {Swing(legFL, x, {{0, 25}, {0.5f, -25}, {1, 25}}), Swing(legBR, x, {{0, 25}, {0.5f, -25}, {1, 25}}),
                    Swing(legFR, x, {{0, -25}, {0.5f, 25}, {1, -25}}), Swing(legBL, x, {{0, -25}, {0.5f, 25}, {1, -25}}),
                    Move(body, "translation", {{0, {0, 0.42f, 0}}, {0.25f, {0, 0.45f, 0}}, {0.5f, {0, 0.42f, 0}}, {0.75f, {0, 0.45f, 0}}, {1, {0, 0.42f, 0}}}),
                    Swing(head, x, {{0, 3}, {0.5f, -3}, {1, 3}}), Swing(tail, y, {{0, -20}, {0.5f, 20}, {1, -20}})},
                   ClipExtras(true, StartAndEnd("walk", 1)));
    // fold: the fox unfolds from a flat sheet on the ground: the whole skeleton rises, legs swing
    // down from the sides, head and ears fold up, the tail lifts.
    const float f = 1.2f;
    // The clip's length again, as a double for the event time: 1.2f widened to double is about
    // 1.2000000477. Change both together.
    const double fold = 1.2;
    std::string foldSound = R"({"clipName":"fold","objectName":"sfx_paper_fold","eventName":"play_sfx","index":0})";
    // Equal first keys hold the parts folded for a while: legs until 0.4 s, head 0.6, tail 0.7,
    // ears 0.8. They reach the rest pose together at 1.2 s. The root lies at ground level, so
    // scaling its height presses the fox flat there; 0.02 instead of 0 leaves the sheet a little
    // depth.
    b.AddAnimation("fold",
                   {Ease(Move(root, "scale", {{0, {1, 0.02f, 1}}, {0.5f, {1, 0.6f, 1}}, {f, {1, 1, 1}}})),
                    Ease(Swing(legFL, z, {{0, 85}, {0.4f, 85}, {f, 0}})), Ease(Swing(legBL, z, {{0, 85}, {0.4f, 85}, {f, 0}})),
                    Ease(Swing(legFR, z, {{0, -85}, {0.4f, -85}, {f, 0}})), Ease(Swing(legBR, z, {{0, -85}, {0.4f, -85}, {f, 0}})),
                    Ease(Swing(head, x, {{0, 90}, {0.6f, 90}, {f, 0}})), Ease(Swing(earL, x, {{0, -90}, {0.8f, -90}, {f, 0}})),
                    Ease(Swing(earR, x, {{0, -90}, {0.8f, -90}, {f, 0}})), Ease(Swing(tail, x, {{0, 80}, {0.7f, 80}, {f, 0}}))},
                   ClipExtras(false, StartAndEnd("fold", fold, {Event(0.6, "OnEventTriggered", foldSound)})));

    // These strings repeat clip names from the AddAnimation calls above, so a renamed clip must be
    // renamed here too. The fold does not loop and names idle as what follows it.
    b.SetSceneExtras(B::Object({{"animator", B::Object({{"defaultState", B::Text("idle")},
                                                         {"states", B::Array({B::Object({{"name", B::Text("fold")},
                                                                                         {"clip", B::Text("fold")},
                                                                                         {"label", B::Text("start")},
                                                                                         {"next", B::Text("idle")},
                                                                                         {"nextDuration", B::Number(0.1)}})})}})}}));
    return b.Glb();
}

std::vector<uint8_t> PaperModels::GroundTile() {
    GltfBuilder b;
    int tile = b.AddNode("GroundTile");
    b.AddNode("PropMarker", tile, {0.5f, 0.06f, 0.5f});
    PaperMesh grass, soil;
    constexpr int kCells = 4;
    constexpr float kSize = 2.0f, kTop = 0.06f;
    // Interior corners of the top rise or sink a little, the same every time; the rim stays flat
    // so tiles meet edge to edge.
    auto height = [](int i, int j) {
        if (i == 0 || j == 0 || i == kCells || j == kCells) return kTop;
        // The products are signed and fit an int up to i = 29; after the cast the multiplication
        // may wrap freely. The top byte moves a corner by at most 0.015, so heights run from 0.045
        // to 0.075.
        uint32_t h = static_cast<uint32_t>(i * 73856093 ^ j * 19349663) * 2654435761u;
        return kTop + (static_cast<float>(h >> 24) / 255.0f - 0.5f) * 0.03f;
    };
    auto corner = [&](int i, int j) {
        return glm::vec3(-kSize / 2 + kSize * static_cast<float>(i) / kCells, height(i, j), -kSize / 2 + kSize * static_cast<float>(j) / kCells);
    };
    // Added to a cell's corner, this gives AddFace its inside point. One unit down outweighs the
    // small height differences, so the grass facets face up.
    const glm::vec3 below(0, -1, 0);
    for (int i = 0; i < kCells; ++i)
        for (int j = 0; j < kCells; ++j) {
            // Two facets per cell, split along alternating diagonals like a folded sheet.
            glm::vec3 a = corner(i, j), bb = corner(i + 1, j), c = corner(i + 1, j + 1), d = corner(i, j + 1);
            if ((i + j) % 2 == 0) {
                grass.AddFace({a, bb, c}, a + below);
                grass.AddFace({a, c, d}, a + below);
            } else {
                grass.AddFace({a, bb, d}, a + below);
                grass.AddFace({bb, c, d}, a + below);
            }
        }
    // The rim and the bottom: the tile's slight thickness.
    const float h = kSize / 2;
    soil.AddFace({{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}}, {0, 1, 0});
    for (int side = 0; side < 4; ++side)
        for (int k = 0; k < kCells; ++k) {
            // Walks the rim in one direction: a side ends on the corner where the next begins,
            // such as corner(4, 0) for sides 0 and 1. The points come from corner(), so soil and
            // grass meet exactly.
            auto edge = [&](int s) {
                switch (side) {
                    case 0: return corner(s, 0);
                    case 1: return corner(kCells, s);
                    case 2: return corner(kCells - s, kCells);
                    default: return corner(0, kCells - s);
                }
            };
            glm::vec3 p = edge(k), q = edge(k + 1);
            soil.AddFace({glm::vec3(p.x, 0, p.z), glm::vec3(q.x, 0, q.z), q, p}, {0, kTop / 2, 0});
        }
    // A braced list is evaluated from left to right, so the grass material is added before the
    // soil one and the file comes out the same each time.
    int mesh = b.AddMesh("GroundTile", {grass.ToPrimitive(b.AddMaterial("PaperGrass", kGrass), false),
                                        soil.ToPrimitive(b.AddMaterial("PaperSoil", kSoil), false)});
    b.AttachMesh(tile, mesh);
    return b.Glb();
}

// `triangles` is a minimum, rounded up to whole rings per segment: one ring per segment makes 2 *
// 25 * 20 = 1000 triangles, so 2500 gives 3 rings and 3000 triangles, and 0 or less gives 1000.
// The tube has no end caps.
std::vector<uint8_t> PaperModels::PaperSerpent(int triangles) {
    GltfBuilder b;
    constexpr int kBones = 25, kSides = 20;
    constexpr float kSegment = 0.2f, kRadius = 0.1f;
    // Rings per segment so that the tube reaches the triangle count (two per quad).
    int rings = std::max(1, (triangles + 2 * kBones * kSides - 1) / (2 * kBones * kSides));
    std::vector<int> joints;
    int parent = -1;
    for (int i = 0; i < kBones; ++i) {
        // Each bone is the child of the one before, so a turn carries the rest of the body along.
        // The first is lifted by the radius, which lays the tube on the ground.
        parent = b.AddNode("Bone" + std::to_string(i), parent, i == 0 ? glm::vec3(0, kRadius, 0) : glm::vec3(0, 0, kSegment));
        joints.push_back(parent);
    }
    int meshNode = b.AddNode("SerpentMesh");
    PaperMesh skin;
    float step = kSegment / static_cast<float>(rings);
    for (int s = 0; s < kBones * rings; ++s) {
        float z0 = static_cast<float>(s) * step, z1 = z0 + step;
        // Each point follows the bone of its segment, blending into the next one.
        skin.SetSkinning([&](const glm::vec3& p) {
            // A point at z 0.5 has along = 2.5: bone 2 with weight 0.75 and bone 3 with 0.25. At
            // the far end, z 5.0, the clamp keeps bone 24, and as `next` is 24 too, the two halves
            // still add up to 1.
            float along = p.z / kSegment;
            int bone = std::clamp(static_cast<int>(along), 0, kBones - 1);
            float frac = std::clamp(along - static_cast<float>(bone), 0.0f, 1.0f);
            PaperMesh::Influence inf;
            int next = std::min(bone + 1, kBones - 1);
            inf.joints = {static_cast<uint16_t>(bone), static_cast<uint16_t>(next), 0, 0};
            inf.weights = glm::vec4(1.0f - frac * 0.5f, frac * 0.5f, 0, 0);
            return inf;
        });
        auto r0 = Ring({0, kRadius, z0}, 'z', kRadius, kRadius, kSides);
        auto r1 = Ring({0, kRadius, z1}, 'z', kRadius, kRadius, kSides);
        glm::vec3 inside(0, kRadius, (z0 + z1) / 2);
        for (int k = 0; k < kSides; ++k) {
            int n = (k + 1) % kSides;
            skin.AddFace({r0[static_cast<size_t>(k)], r0[static_cast<size_t>(n)], r1[static_cast<size_t>(n)], r1[static_cast<size_t>(k)]}, inside);
        }
    }
    int mesh = b.AddMesh("PaperSerpent", {skin.ToPrimitive(b.AddMaterial("PaperGreen", kGrass), true)});
    b.AttachMesh(meshNode, mesh, b.AddSkin("SerpentSkin", joints, joints[0]));
    std::vector<B::Track> wave;
    for (int i = 0; i < kBones; ++i) {
        std::vector<std::pair<float, float>> keys;
        for (int k = 0; k <= 8; ++k) {
            float t = static_cast<float>(k) / 8.0f;
            // Nine keys cover one full sine period, so the last matches the first and the loop
            // closes. Bone 0 stands at 10 degrees at t = 0.25. The phase grows by 1/25 per bone,
            // which puts one whole wave on the body, running towards bone 0. Turns add up along
            // the chain, and over the 25 phases they sum to zero.
            keys.emplace_back(t, 10.0f * std::sin(glm::two_pi<float>() * (t + static_cast<float>(i) / kBones)));
        }
        wave.push_back(Swing(joints[static_cast<size_t>(i)], {0, 1, 0}, keys));
    }
    b.AddAnimation("walk", wave, ClipExtras(true, StartAndEnd("walk", 1)));
    return b.Glb();
}

}  // namespace plyfold::modelgen
