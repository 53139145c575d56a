/*
 * Builds the world's paper models in memory as binary glTF, and a serialised navmesh for an
 * island. A model function starts its own GltfBuilder, adds nodes, hangs PaperMesh geometry on
 * them, records clips with their events, then writes the scene's animator block and returns the
 * bytes. Nodes come first because meshes, tracks and extras refer to them by the index that
 * AddNode returns. Elsewhere names do the linking: a create-props event has to spell its marker
 * node's name, and the animator its clips' names. The island model and its navmesh draw on one
 * triangle list, so their surfaces agree.
 */
#include "modelgen/WorldModels.h"

#include "engine/nav/NavMeshData.h"
#include "modelgen/GltfBuilder.h"
#include "modelgen/PaperMesh.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace plyfold::modelgen {
namespace {

using V = tinygltf::Value;
using B = GltfBuilder;

// Red, green, blue, alpha, with alpha 1 throughout. The colours are shared between models: kWood
// paints the habitat fence, the boat's hull and the folded box, so a change here repaints several
// of them at once.
constexpr glm::vec4 kGrass(0.55f, 0.74f, 0.42f, 1.0f);
constexpr glm::vec4 kSand(0.90f, 0.80f, 0.58f, 1.0f);
constexpr glm::vec4 kOchre(0.85f, 0.62f, 0.34f, 1.0f);
constexpr glm::vec4 kCliff(0.62f, 0.47f, 0.33f, 1.0f);
constexpr glm::vec4 kSea(0.36f, 0.62f, 0.80f, 1.0f);
constexpr glm::vec4 kFoam(0.93f, 0.96f, 0.97f, 1.0f);
constexpr glm::vec4 kCream(0.96f, 0.91f, 0.80f, 1.0f);
constexpr glm::vec4 kRed(0.84f, 0.33f, 0.30f, 1.0f);
constexpr glm::vec4 kWood(0.60f, 0.42f, 0.27f, 1.0f);
constexpr glm::vec4 kLeaf(0.36f, 0.60f, 0.36f, 1.0f);
constexpr glm::vec4 kStone(0.66f, 0.66f, 0.68f, 1.0f);
constexpr glm::vec4 kGold(0.95f, 0.76f, 0.30f, 1.0f);
constexpr glm::vec4 kPink(0.94f, 0.62f, 0.70f, 1.0f);
constexpr glm::vec4 kWater(0.45f, 0.70f, 0.86f, 1.0f);
constexpr glm::vec4 kPale(0.78f, 0.88f, 0.93f, 1.0f);
constexpr glm::vec4 kBrown(0.36f, 0.24f, 0.17f, 1.0f);

// Distances tuned to this radius are separate literals: 3.0 for habitat slots, 4.9 for rim props,
// 16.0 between islands in BoxModel. They do not follow when it changes.
constexpr float kIslandRadius = 6.0f;
constexpr float kIslandTop = 0.3f;

// Corners lie level with the centre and run from +x towards +z. The radius reaches the corners,
// not the edges: 4 sides with a phase of 0.785 (45 degrees) give a square along the axes, and r =
// 2.0 puts its edges about 1.414 from the middle, which is where BoxModel hinges its walls.
std::vector<glm::vec3> Ring(const glm::vec3& centre, float r, int sides, float phase = 0.0f) {
    std::vector<glm::vec3> out;
    for (int i = 0; i < sides; ++i) {
        const float a = phase + glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        out.push_back(centre + glm::vec3(std::cos(a) * r, 0, std::sin(a) * r));
    }
    return out;
}

// One entry of a clip's event list, with its time in seconds from the clip's start. The payload is
// a single string, so CreateProps and Sfx pack their fields into it as JSON.
V Event(double time, const std::string& function, const std::string& text) {
    return B::Object({{"time", B::Number(time)}, {"function", B::Text(function)}, {"string", B::Text(text)}});
}
// The create-props event: the marker `objectName` gets its prop as the fold reaches it.
V CreateProps(double time, const std::string& clip, const std::string& marker) {
    // The JSON is joined by hand without escaping, so the names must hold no quotes or
    // backslashes. Callers pass the same string to AddNode and to this function, which keeps
    // objectName equal to the node's name.
    return Event(time, "OnEventTriggered",
                 "{\"clipName\":\"" + clip + "\",\"objectName\":\"" + marker + "\",\"eventName\":\"animation_start\",\"index\":0}");
}
// Shares its function name with CreateProps. The eventName tells the two apart, and objectName
// here carries the sound's name instead of a node's.
V Sfx(double time, const std::string& clip, const std::string& sound) {
    return Event(time, "OnEventTriggered",
                 "{\"clipName\":\"" + clip + "\",\"objectName\":\"" + sound + "\",\"eventName\":\"play_sfx\",\"index\":0}");
}
// Puts the caller's events between a start event at 0 and a finish event at `length`. Nothing is
// sorted, so events belong in the list in time order and within the length. The length is not read
// from the tracks either: retiming keys means checking the number passed here too.
V Clip(bool loop, const std::string& name, double length, std::vector<V> between = {}) {
    std::vector<V> events{Event(0, "OnAnimStarted", name)};
    for (auto& e : between) events.push_back(std::move(e));
    events.push_back(Event(length, "OnAnimFinished", name));
    return B::Object({{"loop", B::Flag(loop)}, {"events", B::Array(std::move(events))}});
}

// Turns time and value pairs into one track for one property of one node. The keys replace the
// node's own value during playback and are not added to it, so a translation track has to include
// the node's rest offset, as the sea's -0.15 does in BoxModel.
B::Track Keys(int node, const std::string& path, std::vector<std::pair<float, glm::vec4>> keys, bool ease = false) {
    B::Track t;
    t.node = node;
    t.path = path;
    t.interpolation = ease ? "CUBICSPLINE" : "LINEAR";
    for (auto& [time, v] : keys) {
        t.times.push_back(time);
        // A cubic spline key in glTF is three values: in-tangent, value, out-tangent. With both
        // tangents zero, motion slows to a stop at each key and never leaves the range between two
        // neighbouring keys, so equal keys hold still and an overshoot needs a key of its own.
        if (ease) t.values.insert(t.values.end(), {glm::vec4(0.0f), v, glm::vec4(0.0f)});
        else t.values.push_back(v);
    }
    return t;
}
// Translations and scales share the vec4 key type with rotations; the fourth component is only
// padding.
glm::vec4 P(float x, float y, float z) { return {x, y, z, 0}; }
// The axis may have any length but zero, since it is normalised first.
glm::vec4 Turn(const glm::vec3& axis, float degrees) {
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // glTF stores quaternions as x, y, z, w, while the glm::quat constructor used elsewhere here
    // takes w first, so the components are written out one by one.
    return {q.x, q.y, q.z, q.w};
}
// Unfolding from a flat sheet: scale up from nearly nothing in height, a little past one, settle.
B::Track Unfold(int node, float start, float length) {
    // The second key holds the sheet flat until `start`, so pieces can unfold one after another.
    // With start 0.24 and length 0.5 the node stays flat to 0.24, reaches 1.08 at 0.59 and settles
    // at 1 by 0.74. Scaling is about the node's origin, so geometry sinks towards that height, not
    // towards its own middle.
    return Keys(node, "scale", {{0.0f, P(1, 0.02f, 1)}, {start, P(1, 0.02f, 1)}, {start + length * 0.7f, P(1, 1.08f, 1)}, {start + length, P(1, 1, 1)}}, true);
}
// Overwrites whatever extras the node had, so a second call on the same node drops the first
// value. The index is not checked and must come from AddNode on the same builder.
void SetExtras(B& b, int node, V extras) { b.document().nodes[static_cast<size_t>(node)].extras = std::move(extras); }
// `props` is a path-like text such as "props/tree" that tells which model belongs at this marker.
void PropsMarker(B& b, int node, const std::string& props) { SetExtras(b, node, B::Object({{"props", B::Text(props)}})); }

// Writes the animator block into the scene's extras, after which the default state is found by
// name. Models that start by playing "appear" pass a state of their own; the rest name a clip
// directly.
void Animator(B& b, const std::string& defaultState, std::vector<V> states = {}) {
    std::vector<std::pair<std::string, V>> animator{{"defaultState", B::Text(defaultState)}};
    // Leaves the key out altogether when there are no states, instead of writing an empty array.
    if (!states.empty()) animator.emplace_back("states", B::Array(std::move(states)));
    b.SetSceneExtras(B::Object({{"animator", B::Object(std::move(animator))}}));
}

// A fixed, gentle unevenness of the island's top; the rim stays level with the cliff.
float TopHeight(float x, float z) {
    // Distance from the middle as a fraction of the radius: 0 at the centre, 1 at the rim.
    const float r = std::sqrt(x * x + z * z) / kIslandRadius;
    // Of the rings TopTriangles makes, only the outermost gets here, the next one in being at
    // 0.75. Returning the constant itself gives the rim corners exactly the height at which the
    // folded turf band begins.
    if (r > 0.92f) return kIslandTop;
    // The waves fade towards the rim through the last factor. Near x = 1.2, z = 0 the sine is
    // about 1 and r is 0.2, which lifts the ground by 0.04 to 0.34.
    return kIslandTop + 0.05f * std::sin(x * 1.3f) * std::cos(z * 1.1f) * (1.0f - r);
}

// The island's top as facets: rings around the middle, split into triangles. The model and the
// navmesh both come from this list.
std::vector<std::array<glm::vec3, 3>> TopTriangles() {
    std::vector<std::array<glm::vec3, 3>> out;
    constexpr int kRings = 4, kSides = 12;
    auto point = [&](int ring, int side) {
        if (ring == 0) return glm::vec3(0, TopHeight(0, 0), 0);
        const float r = kIslandRadius * static_cast<float>(ring) / kRings;
        // Odd rings are turned by half a step, 15 degrees, so their corners fall between those of
        // the neighbouring rings. Ring 4 is even and lands on 0, 30, 60 degrees and so on, the
        // same corners as the 12-sided rim in IslandModel. An odd kRings or a different kSides
        // would part the turf from its folded edge.
        const float a = glm::two_pi<float>() * (static_cast<float>(side) + 0.5f * static_cast<float>(ring % 2)) / kSides;
        const float x = std::cos(a) * r, z = std::sin(a) * r;
        return glm::vec3(x, TopHeight(x, z), z);
    };
    for (int ring = 0; ring < kRings; ++ring)
        for (int s = 0; s < kSides; ++s) {
            // Wraps the last side back to the first, closing the ring.
            const int n = (s + 1) % kSides;
            // Ring 0 is a single point, so a side gives one triangle there and two in the other
            // rings: 12 + 3 * 24 = 84 facets.
            if (ring == 0) {
                out.push_back({point(0, 0), point(1, n), point(1, s)});
                continue;
            }
            // The diagonal that splits the quad depends on which ring is turned. Going out from an
            // even ring, c lies between a and bb; from an odd ring, d does. Cutting towards that
            // middle corner keeps the triangles well shaped.
            const glm::vec3 a = point(ring, s), bb = point(ring, n), c = point(ring + 1, s), d = point(ring + 1, n);
            // Wound so that the facets face up.
            if (ring % 2 == 0) {
                out.push_back({a, bb, c});
                out.push_back({bb, d, c});
            } else {
                out.push_back({a, d, c});
                out.push_back({a, bb, d});
            }
        }
    return out;
}

glm::vec3 SlotPosition(size_t slot, size_t slots) {
    if (slots == 1) return {0, kIslandTop, 0};
    const float a = glm::two_pi<float>() * static_cast<float>(slot) / static_cast<float>(slots) + 0.4f;
    return {std::cos(a) * 3.0f, kIslandTop, std::sin(a) * 3.0f};
}

}  // namespace

// Built once on first use and shared afterwards. The order of an island's habitats matters,
// because IslandModel numbers its slots, nodes and fold clips from it, starting at 1.
const std::vector<WorldModels::Island>& WorldModels::Islands() {
    static const std::vector<Island> islands{{"island_spring", {"meadow", "pond", "grove"}, 0},
                                             {"island_summer", {"orchard", "reef"}, 1},
                                             {"island_autumn", {"maple"}, 2}};
    return islands;
}

// Repeats the habitats named in Islands(), in the same order. The two lists are kept by hand;
// neither is derived from the other.
const std::vector<std::string>& WorldModels::HabitatKinds() {
    static const std::vector<std::string> kinds{"meadow", "pond", "grove", "orchard", "reef", "maple"};
    return kinds;
}

// Makes the land, the rim props and one group of markers per habitat. Props and habitats are not
// modelled here: their markers carry the name of the model to place, and the fold clips carry the
// events that ask for it.
std::vector<uint8_t> WorldModels::IslandModel(const Island& island) {
    B b;
    const int root = b.AddNode(island.id);
    // Takes what follows the first underscore, "spring" from "island_spring". An id without one is
    // used whole, because npos + 1 wraps to 0.
    const std::string land = island.id.substr(island.id.find('_') + 1);
    const int top = b.AddNode("landscape_" + land + "_top", root);
    const int bottom = b.AddNode("landscape_" + land + "_bot", root);
    // Any hue other than 0 or 1 falls through to ochre.
    const glm::vec4 ground = island.groundHue == 0 ? kGrass : island.groundHue == 1 ? kSand : kOchre;

    PaperMesh grass, cliff;
    // The point given with a face lies on its hidden side: one unit under the facet here, on the
    // island's axis for the turf band below.
    for (const auto& t : TopTriangles()) grass.AddFace({t[0], t[1], t[2]}, (t[0] + t[1] + t[2]) / 3.0f - glm::vec3(0, 1, 0));
    // The turf's edge: a band of its paper folded down over the cliff, so the cliff's own top
    // stays hidden under the turf instead of fighting it for the same pixels.
    const auto rim = Ring({0, kIslandTop, 0}, kIslandRadius, 12);
    // The band ends at the height where the cliff's upper ring lies, and that ring is slightly
    // narrower (0.995 of the radius), so the turf hangs just outside it. Move the two heights
    // together.
    const auto fold = Ring({0, kIslandTop - 0.15f, 0}, kIslandRadius, 12);
    for (size_t k = 0; k < rim.size(); ++k) {
        const size_t n = (k + 1) % rim.size();
        grass.AddFace({rim[k], rim[n], fold[n], fold[k]}, {0, kIslandTop - 0.1f, 0});
    }
    // The cliff: the island's slight thickness, narrowing to a point under the sea.
    cliff.AddLoft(Ring({0, -0.4f, 0}, kIslandRadius * 0.9f, 12), Ring({0, kIslandTop - 0.15f, 0}, kIslandRadius * 0.995f, 12));
    // Starts from the same ring as the loft's lower end, so radius, height and side count have to
    // match it or a gap opens under the cliff.
    cliff.AddPyramid(Ring({0, -0.4f, 0}, kIslandRadius * 0.9f, 12), {0, -3.0f, 0});
    b.AttachMesh(top, b.AddMesh(island.id + "_top", {grass.ToPrimitive(b.AddMaterial("PaperGround", ground), false)}));
    b.AttachMesh(bottom, b.AddMesh(island.id + "_bot", {cliff.ToPrimitive(b.AddMaterial("PaperCliff", kCliff), false)}));

    // Only the turf node is keyed; the cliff stays as it is. The node's origin is at y = 0, so at
    // the flat scale of 0.02 the turf's 0.3 becomes 0.006.
    std::vector<B::Track> foldTracks{Unfold(top, 0.0f, 0.8f)};
    std::vector<V> foldEvents{Sfx(0.05, "fold", "fold")};
    // Island-wide props around the rim.
    const char* propKinds[] = {"tree", "rock", "tree", "flower", "rock", "tree"};
    for (int k = 0; k < 6; ++k) {
        const float a = glm::two_pi<float>() * static_cast<float>(k) / 6.0f + 0.9f;
        const std::string kind = propKinds[k];
        // Kinds repeat, so the number keeps the names apart: "treeprops_model_marker1" and
        // "treeprops_model_marker3" are two trees.
        const std::string name = kind + "props_model_marker" + std::to_string(k + 1);
        const int marker = b.AddNode(name, root, {std::cos(a) * 4.9f, kIslandTop, std::sin(a) * 4.9f}, glm::angleAxis(a, glm::vec3(0, 1, 0)));
        PropsMarker(b, marker, "props/" + kind);
        // The six events run from 0.3 to 0.7, so the last prop is asked for before the turf
        // settles at 0.8.
        foldEvents.push_back(CreateProps(0.3 + 0.08 * k, "fold", name));
    }
    b.AddAnimation("fold", foldTracks, Clip(false, "fold", 1.2, std::move(foldEvents)));

    for (size_t i = 0; i < island.habitats.size(); ++i) {
        const std::string slot = std::to_string(i + 1);
        const std::string habitat = island.habitats[i] + "_habitat";
        const glm::vec3 at = SlotPosition(i, island.habitats.size());
        // What belongs to the habitat hangs under this pivot, so its places are relative to the
        // slot and one scale track folds the whole group.
        const int pivot = b.AddNode("habitat" + slot + "_pivot", root, at);
        std::vector<V> events{Sfx(0.05, "fold" + slot, "fold")};
        // The markers of the stages share the pivot's origin and differ by the number in their
        // names. Their props text spells the name HabitatModel gives its root, for example
        // "habitat_meadow_lv1".
        for (int stage = 1; stage <= kStages; ++stage) {
            const std::string name = habitat + "_model_marker" + slot + "_lv" + std::to_string(stage);
            const int marker = b.AddNode(name, pivot);
            PropsMarker(b, marker, "habitat/habitat_" + island.habitats[i] + "_lv" + std::to_string(stage));
            events.push_back(CreateProps(0.2 + 0.1 * stage, "fold" + slot, name));
        }
        // A decoration reward of the last stage.
        const std::string deco = habitat + "_model_marker_flowerpot" + slot + "_lv3";
        const int decoMarker = b.AddNode(deco, pivot, {1.4f, 0, 0.6f});
        PropsMarker(b, decoMarker, "props/flowerpot");
        events.push_back(CreateProps(0.6, "fold" + slot, deco));
        // The habitat's facilities, where its animals eat and drink (templates "Props/<facility>").
        const std::pair<const char*, glm::vec3> facilities[] = {{"food_bowl", {-1.3f, 0, 1.1f}}, {"drink_bowl", {0.9f, 0, 1.4f}}};
        for (const auto& [facility, place] : facilities) {
            const std::string name = std::string(facility) + "props_model_marker" + slot + "_lv1";
            // Turns the bowl's +z axis towards the pivot. For the food bowl at (-1.3, 1.1) the
            // angle is atan2(1.3, -1.1), about 130 degrees, which points +z along (-1.3, 1.1)
            // reversed.
            const int marker = b.AddNode(name, pivot, place, glm::angleAxis(std::atan2(-place.x, -place.z), glm::vec3(0, 1, 0)));
            PropsMarker(b, marker, std::string("props/") + facility);
            events.push_back(CreateProps(0.65, "fold" + slot, name));
        }
        // Plain anchors without a mesh. As children of the pivot they are squashed with it during
        // the fold: the collect point at height 2.2 starts at 0.044 and rises with the paper.
        b.AddNode("island_plyfold_spawn_point" + slot, pivot, {0.0f, 0.0f, 1.6f});
        b.AddNode("island_ui_collect_point" + slot, pivot, {0.0f, 2.2f, 0.0f});
        b.AddNode("island_ui_create_point" + slot, pivot, {0.0f, 1.2f, 0.0f});
        b.AddNode("island_habitat_camera_facility" + slot, pivot, {0.0f, 0.5f, 0.0f});
        // Each slot has its own clip, "fold1", "fold2" and so on, keyed on its pivot alone, so one
        // habitat can unfold while the others stand still.
        b.AddAnimation("fold" + slot, {Unfold(pivot, 0.0f, 0.7f)}, Clip(false, "fold" + slot, 1.0, std::move(events)));
    }
    // Two equal keys hold the turf at full size for as long as the clip loops.
    b.AddAnimation("idle", {Keys(top, "scale", {{0.0f, P(1, 1, 1)}, {1.0f, P(1, 1, 1)}})}, Clip(true, "idle", 1.0));
    // The island stands finished until a fold is asked for.
    Animator(b, "idle");
    return b.Glb();
}

// Feeds the facets of the top, and nothing else, into the navmesh source. Cliff, props and
// habitats are not part of it.
std::vector<uint8_t> WorldModels::IslandNavMesh(const Island& island) {
    engine::NavMeshSource source;
    for (const auto& t : TopTriangles()) source.AddTriangle(t[0], t[1], t[2]);
    engine::NavBuildSettings settings;
    // Lengths are in model units. The radius spans two cells of 0.15 and the height twenty layers
    // of 0.05, so a change of cell size alters how finely the agent's size is measured.
    settings.agentRadius = 0.3f;
    settings.agentHeight = 1.0f;
    settings.cellSize = 0.15f;
    settings.cellHeight = 0.05f;
    return engine::NavMeshData(island.id, settings, std::move(source)).Serialize();
}

// Assembles the habitat from pieces that unfold in the order they are added. A higher stage keeps
// the pieces of the lower ones and adds its own after them.
std::vector<uint8_t> WorldModels::HabitatModel(const std::string& kind, int stage) {
    B b;
    const std::string name = "habitat_" + kind + "_lv" + std::to_string(stage);
    const int root = b.AddNode(name);
    // "maple" has no test of its own: it takes the ochre at the end, as would a kind not listed.
    const glm::vec4 accent = kind == "meadow" ? kPink : kind == "pond" ? kWater : kind == "grove" ? kLeaf
                             : kind == "orchard" ? kRed : kind == "reef" ? kWater : kOchre;
    std::vector<B::Track> fold;
    int part = 0;
    // Adds a node with its mesh and material, queues its unfolding and returns the node's index.
    // Part names have to differ within a model, because the node, mesh and material names are made
    // from them.
    auto piece = [&](const std::string& partName, const glm::vec3& at, PaperMesh mesh, const glm::vec4& color) {
        const int node = b.AddNode(partName, root, at);
        b.AttachMesh(node, b.AddMesh(name + "_" + partName, {mesh.ToPrimitive(b.AddMaterial("Paper_" + partName, color), false)}));
        // Each piece starts 0.12 after the one before: pad at 0, feature at 0.12, fence at 0.24.
        // The counter also sets the length of the fold clip below.
        fold.push_back(Unfold(node, 0.12f * static_cast<float>(part++), 0.5f));
        return node;
    };
    // Every stage stands on a pad of its colour; later stages add a fence, a hut and a flag.
    PaperMesh pad;
    pad.AddLoft(Ring({0, 0, 0}, 1.8f, 8, 0.2f), Ring({0, 0.06f, 0}, 1.75f, 8, 0.2f));
    piece("pad", {0, 0, 0}, pad, kind == "pond" || kind == "reef" ? kWater : kCream);
    PaperMesh feature;
    if (kind == "pond" || kind == "reef") {
        for (int i = 0; i < 3; ++i) {
            const float a = 2.1f * static_cast<float>(i);
            feature.AddLoft(Ring({std::cos(a) * 0.9f, 0.07f, std::sin(a) * 0.9f}, 0.3f, 6), Ring({std::cos(a) * 0.9f, 0.1f, std::sin(a) * 0.9f}, 0.28f, 6));
        }
    } else {
        // Three little trees about a third of a turn apart (2.1 radians). They rest at y = 0.06,
        // the top of the pad, with the trunk ending where the crown begins, at 0.36.
        for (int i = 0; i < 3; ++i) {
            const float a = 2.1f * static_cast<float>(i) + 0.5f;
            const glm::vec3 c(std::cos(a) * 1.0f, 0.06f, std::sin(a) * 1.0f);
            feature.AddPyramid(Ring(c + glm::vec3(0, 0.3f, 0), 0.35f, 5), c + glm::vec3(0, 1.2f, 0));
            feature.AddLoft(Ring(c, 0.06f, 4), Ring(c + glm::vec3(0, 0.3f, 0), 0.06f, 4));
        }
    }
    piece("feature", {0, 0, 0}, feature, accent);
    if (stage >= 2) {
        PaperMesh fence;
        for (int i = 0; i < 10; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / 10.0f;
            const glm::vec3 c(std::cos(a) * 1.65f, 0.06f, std::sin(a) * 1.65f);
            fence.AddLoft(Ring(c, 0.05f, 4), Ring(c + glm::vec3(0, 0.35f, 0), 0.05f, 4));
        }
        piece("fence", {0, 0, 0}, fence, kWood);
    }
    int flag = -1;
    if (stage >= 3) {
        PaperMesh hut, roof;
        hut.AddLoft(Ring({0, 0.06f, -0.9f}, 0.45f, 4, 0.785f), Ring({0, 0.7f, -0.9f}, 0.45f, 4, 0.785f));
        // The roof starts at the hut's upper height with the same phase, so its edges run parallel
        // to the walls, and its larger radius makes the eaves.
        roof.AddPyramid(Ring({0, 0.7f, -0.9f}, 0.6f, 4, 0.785f), {0, 1.25f, -0.9f});
        piece("hut", {0, 0, 0}, hut, kCream);
        piece("roof", {0, 0, 0}, roof, kRed);
        PaperMesh cloth;
        cloth.AddSheet({{0, 0, 0}, {0.35f, -0.1f, 0}, {0, -0.22f, 0}}, {0, 0, 1}, 0.01f);
        cloth.AddLoft(Ring({0, -0.9f, 0}, 0.02f, 4), Ring({0, 0.02f, 0}, 0.02f, 4));
        // Unlike the other pieces, the flag has its node at its own place. The pole runs along the
        // node's y axis, so turning the node swings the cloth round the pole.
        flag = piece("flag", {0.55f, 1.35f, -0.9f}, cloth, kGold);
    }
    // Has to follow the last piece() call, as `part` is now the number of pieces. Stage 3 has six:
    // the flag starts at 0.6 and settles at 1.1, and the clip finishes at 1.22.
    b.AddAnimation("fold", fold, Clip(false, "fold", 0.12 * part + 0.5, {Sfx(0.0, "fold", "fold")}));
    // Below stage 3 there is no flag, and the whole habitat turns gently instead.
    const int sway = flag >= 0 ? flag : root;
    b.AddAnimation("idle", {Keys(sway, "rotation", {{0.0f, Turn({0, 1, 0}, -8)}, {1.0f, Turn({0, 1, 0}, 8)}, {2.0f, Turn({0, 1, 0}, -8)}})},
                   Clip(true, "idle", 2.0));
    Animator(b, "idle");
    return b.Glb();
}

// Each branch fills both meshes, and the common code after it adds the materials and clips. A kind
// that matches no branch gets the flowerpot's shape under its own name.
std::vector<uint8_t> WorldModels::PropModel(const std::string& kind) {
    B b;
    const int root = b.AddNode(kind);
    const int body = b.AddNode(kind + "_body", root);
    PaperMesh main, accent;
    // These defaults are in use: the tree and the shrub take both, the lily pad the leaf colour
    // and the fence the wood. Changing them repaints those props.
    glm::vec4 mainColor = kLeaf, accentColor = kWood;
    if (kind == "tree") {
        main.AddPyramid(Ring({0, 0.5f, 0}, 0.6f, 6), {0, 1.6f, 0});
        main.AddPyramid(Ring({0, 1.0f, 0}, 0.45f, 6, 0.5f), {0, 1.9f, 0});
        accent.AddLoft(Ring({0, 0, 0}, 0.1f, 5), Ring({0, 0.5f, 0}, 0.08f, 5));
    } else if (kind == "rock") {
        main.AddLoft(Ring({0, 0, 0}, 0.45f, 7), Ring({0.05f, 0.3f, 0}, 0.32f, 7, 0.3f));
        main.AddPyramid(Ring({0.05f, 0.3f, 0}, 0.32f, 7, 0.3f), {0.1f, 0.45f, 0.05f});
        mainColor = kStone;
        accent.AddPyramid(Ring({0.35f, 0, 0.2f}, 0.15f, 5), {0.35f, 0.2f, 0.2f});
        // The fourth factor is 1 so that only the colour darkens and alpha stays as it was.
        accentColor = kStone * glm::vec4(0.85f, 0.85f, 0.85f, 1);
    } else if (kind == "flower") {
        // Five triangular petals from a common centre. Each spans 0.6 radians (about 34 degrees)
        // of its 72-degree share, which leaves gaps between them.
        for (int i = 0; i < 5; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / 5.0f;
            main.AddSheet({{0, 0.5f, 0}, {std::cos(a) * 0.25f, 0.52f, std::sin(a) * 0.25f}, {std::cos(a + 0.6f) * 0.22f, 0.52f, std::sin(a + 0.6f) * 0.22f}}, {0, 1, 0}, 0.01f);
        }
        mainColor = kPink;
        accent.AddLoft(Ring({0, 0, 0}, 0.03f, 4), Ring({0, 0.5f, 0}, 0.03f, 4));
        accentColor = kLeaf;
    } else if (kind == "deco_paper_lantern") {
        main.AddLoft(Ring({0, 0.9f, 0}, 0.22f, 8), Ring({0, 1.25f, 0}, 0.26f, 8, 0.2f));
        // Repeats the ring at y = 1.25, phase included, so that the two halves of the lantern
        // meet.
        main.AddLoft(Ring({0, 1.25f, 0}, 0.26f, 8, 0.2f), Ring({0, 1.55f, 0}, 0.2f, 8));
        mainColor = kRed;
        accent.AddLoft(Ring({0, 0, 0}, 0.04f, 4), Ring({0, 0.9f, 0}, 0.04f, 4));
        accent.AddLoft(Ring({0, 1.55f, 0}, 0.12f, 6), Ring({0, 1.62f, 0}, 0.12f, 6));
        accentColor = kWood;
    } else if (kind == "deco_paper_tulip") {
        main.AddPyramid(Ring({0, 0.45f, 0}, 0.14f, 6), {0, 0.7f, 0});
        main.AddLoft(Ring({0, 0.35f, 0}, 0.06f, 6), Ring({0, 0.45f, 0}, 0.14f, 6));
        mainColor = kGold;
        // The stem runs on to 0.38, a little way into the cup that begins at 0.35, so no gap
        // shows.
        accent.AddLoft(Ring({0, 0, 0}, 0.025f, 4), Ring({0, 0.38f, 0}, 0.025f, 4));
        accent.AddSheet({{0, 0.05f, 0}, {0.18f, 0.3f, 0.02f}, {0.04f, 0.25f, 0}}, {0, 0, 1}, 0.01f);
        accentColor = kLeaf;
    } else if (kind == "deco_paper_shrub") {
        main.AddLoft(Ring({0, 0.05f, 0}, 0.35f, 7), Ring({0, 0.35f, 0}, 0.42f, 7, 0.3f));
        main.AddPyramid(Ring({0, 0.35f, 0}, 0.42f, 7, 0.3f), {0, 0.75f, 0});
        accent.AddLoft(Ring({0, 0, 0}, 0.08f, 5), Ring({0, 0.1f, 0}, 0.08f, 5));
    } else if (kind == "deco_paper_fence") {
        for (int i = -1; i <= 1; ++i) {
            const float x = 0.45f * static_cast<float>(i);
            main.AddLoft(Ring({x, 0, 0}, 0.05f, 4), Ring({x, 0.55f, 0}, 0.05f, 4));
            main.AddPyramid(Ring({x, 0.55f, 0}, 0.05f, 4), {x, 0.65f, 0});
        }
        mainColor = kCream;
        // The rails lie at z = 0.06, just in front of the posts, whose radius is 0.05.
        accent.AddSheet({{-0.55f, 0.2f, 0.06f}, {0.55f, 0.2f, 0.06f}, {0.55f, 0.3f, 0.06f}, {-0.55f, 0.3f, 0.06f}}, {0, 0, 1}, 0.02f);
        accent.AddSheet({{-0.55f, 0.4f, 0.06f}, {0.55f, 0.4f, 0.06f}, {0.55f, 0.5f, 0.06f}, {-0.55f, 0.5f, 0.06f}}, {0, 0, 1}, 0.02f);
    } else if (kind == "deco_paper_buoy") {
        // Floats: the lower half sits under the water line y = 0.
        main.AddLoft(Ring({0, -0.2f, 0}, 0.3f, 8), Ring({0, 0.2f, 0}, 0.3f, 8));
        main.AddPyramid(Ring({0, 0.2f, 0}, 0.3f, 8), {0, 0.45f, 0});
        mainColor = kRed;
        // The pole starts at 0.4 inside the cone, which ends at 0.45 and is still wider than the
        // pole there, so its foot is hidden.
        accent.AddLoft(Ring({0, 0.4f, 0}, 0.04f, 4), Ring({0, 0.9f, 0}, 0.04f, 4));
        accent.AddSheet({{0, 0.9f, 0}, {0.3f, 0.8f, 0}, {0, 0.7f, 0}}, {0, 0, 1}, 0.01f);
        accentColor = kFoam;
    } else if (kind == "deco_paper_lilypad") {
        main.AddLoft(Ring({0, 0, 0}, 0.5f, 9, 0.2f), Ring({0, 0.04f, 0}, 0.5f, 9, 0.2f));
        for (int i = 0; i < 4; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / 4.0f;
            accent.AddSheet({{0, 0.05f, 0}, {std::cos(a) * 0.18f, 0.22f, std::sin(a) * 0.18f}, {std::cos(a + 0.8f) * 0.16f, 0.2f, std::sin(a + 0.8f) * 0.16f}}, {0, 1, 0}, 0.01f);
        }
        accentColor = kPink;
    } else {  // flowerpot: a decoration reward
        main.AddLoft(Ring({0, 0, 0}, 0.22f, 6), Ring({0, 0.35f, 0}, 0.3f, 6));
        mainColor = kRed;
        accent.AddPyramid(Ring({0, 0.35f, 0}, 0.25f, 5), {0, 0.75f, 0});
        accentColor = kLeaf;
    }
    // Decorations are painted in decoration mode; the other props never are.
    const bool painted = kind.rfind("deco_", 0) == 0 || kind == "flowerpot";
    // Both parts of a prop go the same way, so a decoration is paintable as a whole. The test
    // above looks at the name: the prefix "deco_" at position 0, or exactly "flowerpot".
    auto primitive = [&](const PaperMesh& mesh, int material) {
        return painted ? mesh.ToPaintablePrimitive(material, false) : mesh.ToPrimitive(material, false);
    };
    // Entries in braces are evaluated from left to right, so the main material is added before the
    // accent and the output stays the same from run to run.
    b.AttachMesh(body, b.AddMesh(kind, {primitive(main, b.AddMaterial("PaperMain", mainColor)),
                                        primitive(accent, b.AddMaterial("PaperAccent", accentColor))}));
    b.AddAnimation("fold", {Unfold(body, 0.0f, 0.5f)}, Clip(false, "fold", 0.5));
    // The first and last keys are equal, so the loop has no jump. Clips move the body node and
    // leave the root at rest.
    b.AddAnimation("idle", {Keys(body, "rotation", {{0.0f, Turn({0, 0, 1}, -2)}, {1.5f, Turn({0, 0, 1}, 2)}, {3.0f, Turn({0, 0, 1}, -2)}})},
                   Clip(true, "idle", 3.0));
    Animator(b, "idle");
    return b.Glb();
}

// `place` moves the root, and everything else is relative to it. With no island slots the slot
// markers are left out; the sea, landmark and box are still made.
std::vector<uint8_t> WorldModels::BoxModel(const std::string& id, int islandSlots, const glm::vec3& place) {
    B b;
    const int root = b.AddNode(id, -1, place);
    // The sea: a wide faceted sheet just below the islands' rims, with a ring of foam.
    const int sea = b.AddNode("sea", root, {0, -0.15f, 0});
    PaperMesh water, foam;
    for (int ring = 0; ring < 3; ++ring) {
        // The phase grows by 0.1 per ring, and the inner ring of one band has the phase of the
        // outer ring of the band before, so their corners line up.
        const auto inner = Ring({0, 0, 0}, 12.0f * static_cast<float>(ring) + 0.01f, 16, 0.1f * static_cast<float>(ring));
        const auto outer = Ring({0, 0, 0}, 12.0f * static_cast<float>(ring + 1), 16, 0.1f * static_cast<float>(ring + 1));
        for (int s = 0; s < 16; ++s) {
            const int n = (s + 1) % 16;
            water.AddFace({inner[static_cast<size_t>(s)], outer[static_cast<size_t>(s)], outer[static_cast<size_t>(n)]}, {0, -1, 0});
            // In the middle band the inner ring is only 0.01 wide, so the second triangle would be
            // a sliver and is skipped.
            if (ring > 0) water.AddFace({inner[static_cast<size_t>(s)], outer[static_cast<size_t>(n)], inner[static_cast<size_t>(n)]}, {0, -1, 0});
        }
    }
    b.AttachMesh(sea, b.AddMesh(id + "_sea", {water.ToPrimitive(b.AddMaterial("PaperSea", kSea), false)}));
    // The boundary of the area: a ring of paper waves.
    const int boundary = b.AddNode("boundary", root);
    for (int i = 0; i < 24; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 24.0f;
        const glm::vec3 c(std::cos(a) * 30.0f, -0.1f, std::sin(a) * 30.0f);
        // A triangle 3 units wide along the circle and 0.5 high. At radius 30 the waves stand
        // inside the sea's edge at 36.
        foam.AddSheet({c + glm::vec3(-std::sin(a), 0, std::cos(a)) * 1.5f, c + glm::vec3(0, 0.5f, 0), c - glm::vec3(-std::sin(a), 0, std::cos(a)) * 1.5f},
                      glm::vec3(std::cos(a), 0, std::sin(a)), 0.03f);
    }
    b.AttachMesh(boundary, b.AddMesh(id + "_boundary", {foam.ToPrimitive(b.AddMaterial("PaperFoam", kFoam), false)}));

    // The landmark: a paper lighthouse, the island slots and the pickup places.
    const int landmark = b.AddNode("landmark", root);
    const int tower = b.AddNode("landmark_lighthouse", landmark, {-14, 0, -10});
    PaperMesh white, red;
    white.AddLoft(Ring({0, -0.2f, 0}, 0.9f, 8), Ring({0, 3.0f, 0}, 0.55f, 8));
    red.AddLoft(Ring({0, 3.0f, 0}, 0.65f, 8), Ring({0, 3.6f, 0}, 0.65f, 8));
    red.AddPyramid(Ring({0, 3.6f, 0}, 0.7f, 8), {0, 4.4f, 0});
    b.AttachMesh(tower, b.AddMesh(id + "_lighthouse", {white.ToPrimitive(b.AddMaterial("PaperWhite", kCream), false),
                                                        red.ToPrimitive(b.AddMaterial("PaperRed", kRed), false)}));
    for (int i = 1; i <= islandSlots; ++i) {
        // Slots run along +x, the first at the origin and the second at 16. Islands are 12 across,
        // which leaves 4 units of water between them.
        const glm::vec3 at(static_cast<float>(i - 1) * 16.0f, 0, 0);
        b.AddNode("island" + std::to_string(i) + "_marker", landmark, at);
        b.AddNode("island" + std::to_string(i) + "_marker2", landmark, at + glm::vec3(0, kIslandTop, 0));
        b.AddNode("landmark_ui_create_point" + std::to_string(i), landmark, at + glm::vec3(0, 2.5f, 0));
    }
    for (int i = 1; i <= 3; ++i) {
        const float a = 1.2f + 1.9f * static_cast<float>(i);
        b.AddNode("bonus_marker" + std::to_string(i), landmark, {std::cos(a) * 8.5f, 0.0f, std::sin(a) * 8.5f});
    }
    // Has no mesh; its extent of 4 by 4 is carried by the node's scale. The quaternion before it,
    // w first, is no rotation.
    b.AddNode("bonus_area1", landmark, {0, 0, 9.0f}, glm::quat(1, 0, 0, 0), {4, 1, 4});
    // The add-animal button's anchor: on the shore in front of the first island, so that it stands
    // clear of the first unlock marker and of the first habitat's coin marker.
    b.AddNode("animal_create_point", landmark, {-7.5f, 0.5f, -9.5f});
    // Tilts the node's -z axis down by 38 degrees. From height 18 and z = 22 that axis meets the
    // ground near z = -1, on the first island.
    b.AddNode("opening_camera", landmark, {0, 18.0f, 22.0f}, glm::angleAxis(glm::radians(-38.0f), glm::vec3(1, 0, 0)));

    // The folded box the area arrives in: it drops from the sky, then unfolds its four walls.
    // At rest it lies unfolded, flat under the first island; "drop" and "fold" play it in.
    const int box = b.AddNode("box_anim", root, {0, -0.2f, 0});
    PaperMesh kraft;
    kraft.AddLoft(Ring({0, 0, 0}, 2.0f, 4, 0.785f), Ring({0, 0.1f, 0}, 2.0f, 4, 0.785f));
    b.AttachMesh(box, b.AddMesh(id + "_box", {kraft.ToPrimitive(b.AddMaterial("PaperKraft", kWood), false)}));
    std::vector<B::Track> unfold, closed;
    for (int w = 0; w < 4; ++w) {
        const float a = glm::half_pi<float>() * static_cast<float>(w);
        // Each hinge lies in the middle of one edge of the box's floor, at its upper face (0.1),
        // so the wall turns about its own foot.
        const glm::vec3 edge(std::cos(a) * 1.414f, 0.1f, std::sin(a) * 1.414f);
        // The minus sign makes the wall's local +x point outwards along (cos a, sin a) for each of
        // the four angles.
        const glm::quat up = glm::angleAxis(-a, glm::vec3(0, 1, 0));
        // The right-hand factor acts first, in the wall's own frame: it tips the height axis from
        // +y to +x, and `up` then turns that outwards. So the wall falls away from the box.
        const glm::quat flat = up * glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1));
        const int wall = b.AddNode("box_wall" + std::to_string(w + 1), box, edge, flat);
        PaperMesh sheet;
        sheet.AddSheet({{0, 0, -1.4f}, {0, 0, 1.4f}, {0, 2.6f, 1.4f}, {0, 2.6f, -1.4f}}, {1, 0, 0}, 0.04f);
        b.AttachMesh(wall, b.AddMesh(id + "_wall" + std::to_string(w + 1), {sheet.ToPrimitive(b.AddMaterial("PaperKraftWall", kWood), false)}));
        // The walls rest flat, so the drop has to hold them upright for its whole length, or the
        // box would fall already open.
        closed.push_back(Keys(wall, "rotation", {{0.0f, {up.x, up.y, up.z, up.w}}, {1.0f, {up.x, up.y, up.z, up.w}}}));
        // The walls open in turn, 0.2 apart. The last one stands until 0.6 and lies flat at 1.1;
        // the final key at 1.4 keeps it there to the clip's end.
        unfold.push_back(Keys(wall, "rotation", {{0.0f, {up.x, up.y, up.z, up.w}}, {0.2f * static_cast<float>(w), {up.x, up.y, up.z, up.w}},
                                                 {0.2f * static_cast<float>(w) + 0.5f, {flat.x, flat.y, flat.z, flat.w}}, {1.4f, {flat.x, flat.y, flat.z, flat.w}}}));
    }
    // Falls from 12, touches down at 0.7, hops to 0.3 and lies still at 1.0. The sound of the drop
    // is set to the same 0.7, so move the two together.
    closed.push_back(Keys(box, "translation", {{0.0f, P(0, 12, 0)}, {0.7f, P(0, 0, 0)}, {0.8f, P(0, 0.3f, 0)}, {1.0f, P(0, 0, 0)}}, true));
    // Starts where the drop ends and sinks the opened box to -0.2, the node's rest height, so the
    // pose is the same once the clip is over.
    unfold.push_back(Keys(box, "translation", {{0.0f, P(0, 0, 0)}, {1.0f, P(0, 0, 0)}, {1.4f, P(0, -0.2f, 0)}}));
    b.AddAnimation("drop", closed,
                   Clip(false, "drop", 1.0, {Sfx(0.7, "drop", "fold")}));
    // The area's own props, on rocks in the sea: they unfold as the box opens.
    std::vector<V> openEvents{Sfx(0.0, "fold", "fold")};
    const char* areaProps[] = {"rock", "tree", "rock", "flower"};
    for (int i = 0; i < 4; ++i) {
        const float a = 0.7f + 1.6f * static_cast<float>(i);
        const std::string kind = areaProps[i];
        // Named like the islands' props, so the template is found by the kind ("Props/rock").
        const std::string name = kind + "props_model_marker" + std::to_string(i + 1);
        const int marker = b.AddNode(name, landmark, {std::cos(a) * 10.5f, -0.1f, std::sin(a) * 10.5f});
        PropsMarker(b, marker, "props/" + kind);
        // The events run from 0.6 to 1.05, inside the clip's 1.4.
        openEvents.push_back(CreateProps(0.6 + 0.15 * i, "fold", name));
    }
    b.AddAnimation("fold", unfold, Clip(false, "fold", 1.4, std::move(openEvents)));
    // The keys are absolute heights, so they begin and end at the sea node's own -0.15.
    b.AddAnimation("idle", {Keys(sea, "translation", {{0.0f, P(0, -0.15f, 0)}, {2.0f, P(0, -0.1f, 0)}, {4.0f, P(0, -0.15f, 0)}})}, Clip(true, "idle", 4.0));
    Animator(b, "idle");
    return b.Glb();
}

// The colours come from the caller, so one shape serves for several chests.
std::vector<uint8_t> WorldModels::ChestPickup(const std::string& name, const glm::vec4& bodyColor, const glm::vec4& lidColor) {
    B b;
    const int root = b.AddNode(name);
    const int body = b.AddNode("chest_body", root);
    // The node sits on the upper back edge of the box, because the lid turns about its node's
    // origin.
    const int lid = b.AddNode("chest_lid", body, {0, 0.4f, -0.3f});
    PaperMesh box, top;
    box.AddLoft(Ring({0, 0, 0}, 0.45f, 4, 0.785f), Ring({0, 0.4f, 0}, 0.45f, 4, 0.785f));
    // Shifted by +0.3 to cancel the hinge's -0.3 and centre the lid over the box. Change both or
    // neither.
    top.AddLoft(Ring({0, 0, 0.3f}, 0.47f, 4, 0.785f), Ring({0, 0.15f, 0.3f}, 0.42f, 4, 0.785f));
    b.AttachMesh(body, b.AddMesh("chest_body", {box.ToPrimitive(b.AddMaterial("PaperBody", bodyColor), false)}));
    b.AttachMesh(lid, b.AddMesh("chest_lid", {top.ToPrimitive(b.AddMaterial("PaperLid", lidColor), false)}));
    b.AddAnimation("appear", {Unfold(body, 0.0f, 0.5f)}, Clip(false, "appear", 0.5));
    b.AddAnimation("idle", {Keys(body, "translation", {{0.0f, P(0, 0, 0)}, {0.6f, P(0, 0.12f, 0)}, {1.2f, P(0, 0, 0)}})}, Clip(true, "idle", 1.2));
    // The lid opens first, its front edge rising up and back, and the body shrinks from 0.4 on,
    // taking the lid with it as its child. Before its first key a track keeps that key's value, so
    // the body stays full size until then. Ending at 0.01 and not 0 keeps the node's matrix
    // invertible.
    b.AddAnimation("complete", {Keys(lid, "rotation", {{0.0f, Turn({1, 0, 0}, 0)}, {0.4f, Turn({1, 0, 0}, -110)}}),
                                Keys(body, "scale", {{0.4f, P(1, 1, 1)}, {0.8f, P(0.01f, 0.01f, 0.01f)}})},
                   Clip(false, "complete", 0.8));
    // The default state "start" plays "appear" and then goes on to "idle" with a 0.1 blend. No
    // state here leads to "complete", so it has to be asked for by name.
    Animator(b, "start",
             {B::Object({{"name", B::Text("start")}, {"clip", B::Text("appear")}, {"label", B::Text("start")},
                         {"next", B::Text("idle")}, {"nextDuration", B::Number(0.1)}})});
    return b.Glb();
}

// Clips move the hull, and the sail follows as its child. The boat enters from x = -6, stops at 0
// and leaves towards +6.
std::vector<uint8_t> WorldModels::BoatPickup() {
    B b;
    const int root = b.AddNode("treasureShip");
    const int hull = b.AddNode("ship_hull", root);
    const int sail = b.AddNode("ship_sail", hull, {0, 0.35f, 0});
    PaperMesh wood, paper;
    // The classic folded paper boat: a hull narrowing to the keel, a triangle sail.
    wood.AddLoft({{-0.5f, 0.0f, -0.15f}, {0.5f, 0.0f, -0.15f}, {0.5f, 0.0f, 0.15f}, {-0.5f, 0.0f, 0.15f}},
                 {{-0.8f, 0.35f, -0.3f}, {0.8f, 0.35f, -0.3f}, {0.8f, 0.35f, 0.3f}, {-0.8f, 0.35f, 0.3f}});
    paper.AddSheet({{-0.35f, 0, 0}, {0.35f, 0, 0}, {0, 0.8f, 0}}, {0, 0, 1}, 0.02f);
    b.AttachMesh(hull, b.AddMesh("ship_hull", {wood.ToPrimitive(b.AddMaterial("PaperHull", kWood), false)}));
    b.AttachMesh(sail, b.AddMesh("ship_sail", {paper.ToPrimitive(b.AddMaterial("PaperSail", kCream), false)}));
    b.AddAnimation("appear", {Keys(hull, "translation", {{0.0f, P(-6, -0.2f, 0)}, {1.5f, P(0, 0, 0)}}, true)}, Clip(false, "appear", 1.5));
    // Rocks about x, the hull's long axis, by 4 degrees to either side.
    b.AddAnimation("idle", {Keys(hull, "rotation", {{0.0f, Turn({1, 0, 0}, -4)}, {1.0f, Turn({1, 0, 0}, 4)}, {2.0f, Turn({1, 0, 0}, -4)}})},
                   Clip(true, "idle", 2.0));
    b.AddAnimation("complete", {Keys(hull, "translation", {{0.0f, P(0, 0, 0)}, {1.2f, P(6, -0.2f, 0)}}, true),
                                Keys(sail, "scale", {{0.0f, P(1, 1, 1)}, {0.3f, P(1.2f, 1.2f, 1.2f)}, {0.6f, P(1, 1, 1)}})},
                   Clip(false, "complete", 1.2));
    Animator(b, "start",
             {B::Object({{"name", B::Text("start")}, {"clip", B::Text("appear")}, {"label", B::Text("start")},
                         {"next", B::Text("idle")}, {"nextDuration", B::Number(0.1)}})});
    return b.Glb();
}

std::vector<uint8_t> WorldModels::DirtPickup() {
    B b;
    const int root = b.AddNode("pickup_dirt");
    // The clips key this node and the mesh hangs on its child, so the clod scales and turns about
    // a point at height 0.5.
    const int bone = b.AddNode("dirt_bone", root, {0, 0.5f, 0});
    const int clod = b.AddNode("Dirt", bone);
    PaperMesh dirt;
    dirt.AddPyramid(Ring({0, 0, 0}, 0.18f, 6), {0, 0.16f, 0});
    dirt.AddPyramid(Ring({0.12f, 0, 0.05f}, 0.1f, 5), {0.12f, 0.1f, 0.05f});
    b.AttachMesh(clod, b.AddMesh("dirt", {dirt.ToPrimitive(b.AddMaterial("PaperDirt", kCliff * glm::vec4(0.8f, 0.8f, 0.8f, 1)), false)}));
    // The clod lands on the animal, then wobbles until it is cleaned off; its marker offers the
    // cleaning once the landing has played.
    b.AddAnimation("appear", {Keys(bone, "scale", {{0.0f, P(0.01f, 0.01f, 0.01f)}, {0.3f, P(1.2f, 1.2f, 1.2f)}, {0.4f, P(1, 1, 1)}})},
                   Clip(false, "appear", 0.4));
    // Starts and ends at 0 degrees, which is also how "appear" leaves the bone, so the change of
    // clip shows no jump.
    b.AddAnimation("idle", {Keys(bone, "rotation", {{0.0f, Turn({0, 1, 0}, 0)}, {1.0f, Turn({0, 1, 0}, 10)}, {2.0f, Turn({0, 1, 0}, 0)}})}, Clip(true, "idle", 2.0));
    b.AddAnimation("complete", {Keys(bone, "scale", {{0.0f, P(1, 1, 1)}, {0.3f, P(1.3f, 1.3f, 1.3f)}, {0.5f, P(0.01f, 0.01f, 0.01f)}})},
                   Clip(false, "complete", 0.5));
    Animator(b, "start",
             {B::Object({{"name", B::Text("start")}, {"clip", B::Text("appear")}, {"label", B::Text("start")},
                         {"next", B::Text("idle")}, {"nextDuration", B::Number(0.1)}})});
    return b.Glb();
}

std::vector<uint8_t> WorldModels::ButterflyDoodad() {
    B b;
    const int root = b.AddNode("doodad_butterfly");
    const int body = b.AddNode("butterfly_body", root, {0, 1.0f, 0});
    const int left = b.AddNode("wing_left", body);
    const int right = b.AddNode("wing_right", body);
    PaperMesh wl, wr;
    wl.AddSheet({{0, 0, -0.1f}, {0.3f, 0, -0.25f}, {0.32f, 0, 0.1f}, {0, 0, 0.1f}}, {0, 1, 0}, 0.005f);
    wr.AddSheet({{0, 0, -0.1f}, {-0.3f, 0, -0.25f}, {-0.32f, 0, 0.1f}, {0, 0, 0.1f}}, {0, 1, 0}, 0.005f);
    const int mat = b.AddMaterial("PaperWing", kPink, "OPAQUE", 0.5, true);
    b.AttachMesh(left, b.AddMesh("wing_left", {wl.ToPrimitive(mat, false)}));
    b.AttachMesh(right, b.AddMesh("wing_right", {wr.ToPrimitive(mat, false)}));
    // Both wings rise together although their angles have opposite signs, since they extend to
    // opposite sides of the body. The times are divided by speed, so one beat takes 0.3 / speed
    // seconds.
    auto flap = [&](float speed) {
        std::vector<B::Track> t{Keys(left, "rotation", {{0.0f, Turn({0, 0, 1}, 10)}, {0.15f / speed, Turn({0, 0, 1}, 60)}, {0.3f / speed, Turn({0, 0, 1}, 10)}}),
                                Keys(right, "rotation", {{0.0f, Turn({0, 0, 1}, -10)}, {0.15f / speed, Turn({0, 0, 1}, -60)}, {0.3f / speed, Turn({0, 0, 1}, -10)}})};
        return t;
    };
    // The clip lengths repeat the length of one beat: 0.3 at speed 1 here, 0.15 at speed 2 for the
    // tap. A new speed needs a new length.
    b.AddAnimation("idle", flap(1.0f), Clip(true, "idle", 0.3));
    auto tap = flap(2.0f);
    // Starts at the body's rest height of 1.0, as the track replaces the node's translation.
    tap.push_back(Keys(body, "translation", {{0.0f, P(0, 1.0f, 0)}, {0.15f, P(0, 1.6f, 0)}}));
    b.AddAnimation("tap", tap, Clip(false, "tap", 0.15));
    Animator(b, "idle");
    return b.Glb();
}

std::vector<uint8_t> WorldModels::FishDoodad() {
    B b;
    const int root = b.AddNode("doodad_fish");
    const int body = b.AddNode("fish_body", root, {0, -0.3f, 0});
    // Placed at the rear tip of the body, where the fin's own geometry begins, so wagging turns it
    // at the joint.
    const int tail = b.AddNode("fish_tail", body, {0, 0, -0.25f});
    PaperMesh scales, fin;
    scales.AddPyramid(Ring({0, 0, 0}, 0.12f, 6), {0, 0, 0.28f});
    scales.AddPyramid(Ring({0, 0, 0}, 0.12f, 6), {0, 0, -0.25f});
    fin.AddSheet({{0, 0, 0}, {0, 0.14f, -0.16f}, {0, -0.14f, -0.16f}}, {1, 0, 0}, 0.01f);
    b.AttachMesh(body, b.AddMesh("fish_body", {scales.ToPrimitive(b.AddMaterial("PaperFish", kWater), false)}));
    b.AttachMesh(tail, b.AddMesh("fish_tail", {fin.ToPrimitive(b.AddMaterial("PaperFin", kGold), false)}));
    // Below the waves it only wags; a tap makes it leap in an arc and dive back.
    b.AddAnimation("idle", {Keys(tail, "rotation", {{0.0f, Turn({0, 1, 0}, -20)}, {0.4f, Turn({0, 1, 0}, 20)}, {0.8f, Turn({0, 1, 0}, -20)}})},
                   Clip(true, "idle", 0.8));
    // The nose points up at -50 degrees, levels out at the top and points down for the dive. The
    // last 0.2 seconds bring the fish from z = 1.2 back to its start at the constant depth of
    // -0.3.
    b.AddAnimation("tap", {Keys(body, "translation", {{0.0f, P(0, -0.3f, 0)}, {0.4f, P(0, 1.2f, 0.6f)}, {0.8f, P(0, -0.3f, 1.2f)}, {1.0f, P(0, -0.3f, 0)}}),
                           Keys(body, "rotation", {{0.0f, Turn({1, 0, 0}, -50)}, {0.4f, Turn({1, 0, 0}, 0)}, {0.8f, Turn({1, 0, 0}, 50)}, {1.0f, Turn({1, 0, 0}, 0)}})},
                   Clip(false, "tap", 1.0));
    Animator(b, "idle");
    return b.Glb();
}

// Globe, crank and ball marker are children of the base, so the squash of the draw carries them
// along. The camera marker hangs on the root and keeps still.
std::vector<uint8_t> WorldModels::GachaMachine() {
    B b;
    const int root = b.AddNode("gacha_machine");
    const int base = b.AddNode("gacha_base", root);
    const int globe = b.AddNode("gacha_globe", base, {0, 0.9f, 0});
    const int crank = b.AddNode("gacha_crank", base, {0.32f, 0.55f, 0.62f});
    const int ball = b.AddNode("gacha_ball_marker", base, {0, 0.22f, 0.7f});
    // Rests at a scale of 0.01, so the capsule is practically invisible even when no clip plays.
    // It rides on the ball marker, which does the moving while the capsule does the growing.
    const int capsule = b.AddNode("gacha_capsule", ball, {0, 0, 0}, glm::quat(1, 0, 0, 0), {0.01f, 0.01f, 0.01f});
    // Out in front, looking away from the machine: the stage camera turns round to face it.
    b.AddNode("gacha_machine_camera_marker", root, {0, 1.3f, 6.8f});

    PaperMesh body, trim, dome, cap, handle, chute, shellTop, shellBottom;
    // A square paper box, a little wider at the foot, with a folded rim under the globe.
    body.AddLoft(Ring({0, 0, 0}, 0.85f, 4, 0.785f), Ring({0, 0.9f, 0}, 0.78f, 4, 0.785f));
    trim.AddLoft(Ring({0, 0.9f, 0}, 0.8f, 8, 0.393f), Ring({0, 1.0f, 0}, 0.7f, 8, 0.393f));
    // The globe as a faceted ball of paper: octagonal rings up and in again.
    const float heights[] = {0.0f, 0.18f, 0.45f, 0.75f, 1.0f, 1.12f};
    const float radii[] = {0.52f, 0.66f, 0.72f, 0.66f, 0.45f, 0.18f};
    // Six rings make five bands. Every other ring is turned by 0.393, half of an octagon's step,
    // and the top of one band repeats radius and phase of the next one's bottom, so the bands
    // join. The 0.1 sets the globe on the rim, and the last ring, at 1.22, is where the cap
    // begins. Both arrays need the same length.
    for (size_t i = 0; i + 1 < std::size(heights); ++i)
        dome.AddLoft(Ring({0, 0.1f + heights[i], 0}, radii[i], 8, 0.393f * static_cast<float>(i % 2)),
                     Ring({0, 0.1f + heights[i + 1], 0}, radii[i + 1], 8, 0.393f * static_cast<float>((i + 1) % 2)));
    cap.AddPyramid(Ring({0, 1.22f, 0}, 0.2f, 6), {0, 1.42f, 0});
    // The crank: a square hub on the front face with a folded arm and knob.
    handle.AddLoft({{-0.14f, -0.14f, 0}, {0.14f, -0.14f, 0}, {0.14f, 0.14f, 0}, {-0.14f, 0.14f, 0}},
                   {{-0.11f, -0.11f, 0.08f}, {0.11f, -0.11f, 0.08f}, {0.11f, 0.11f, 0.08f}, {-0.11f, 0.11f, 0.08f}});
    handle.AddLoft({{-0.03f, 0, 0.08f}, {0.03f, 0, 0.08f}, {0.03f, 0.3f, 0.08f}, {-0.03f, 0.3f, 0.08f}},
                   {{-0.03f, 0, 0.12f}, {0.03f, 0, 0.12f}, {0.03f, 0.3f, 0.12f}, {-0.03f, 0.3f, 0.12f}});
    handle.AddPyramid(Ring({0, 0.3f, 0.12f}, 0.07f, 5), {0, 0.3f, 0.24f});
    // The chute the capsule rolls out of.
    chute.AddLoft({{-0.22f, 0.08f, 0.6f}, {0.22f, 0.08f, 0.6f}, {0.22f, 0.08f, 0.78f}, {-0.22f, 0.08f, 0.78f}},
                  {{-0.22f, 0.36f, 0.6f}, {0.22f, 0.36f, 0.6f}, {0.22f, 0.32f, 0.74f}, {-0.22f, 0.32f, 0.74f}});
    // The prize capsule: two folded halves.
    shellTop.AddPyramid(Ring({0, 0, 0}, 0.16f, 6), {0, 0.17f, 0});
    shellBottom.AddPyramid(Ring({0, 0, 0}, 0.16f, 6), {0, -0.17f, 0});

    const int red = b.AddMaterial("PaperRed", kRed);
    b.AttachMesh(base, b.AddMesh("gacha_base", {body.ToPrimitive(red, false), trim.ToPrimitive(b.AddMaterial("PaperTrim", kGold), false),
                                                chute.ToPrimitive(b.AddMaterial("PaperChute", kBrown), false)}));
    b.AttachMesh(globe, b.AddMesh("gacha_globe", {dome.ToPrimitive(b.AddMaterial("PaperGlobe", kPale), false),
                                                  cap.ToPrimitive(b.AddMaterial("PaperCap", kGold), false)}));
    b.AttachMesh(crank, b.AddMesh("gacha_crank", {handle.ToPrimitive(b.AddMaterial("PaperCrank", kCream), false)}));
    b.AttachMesh(capsule, b.AddMesh("gacha_capsule", {shellTop.ToPrimitive(b.AddMaterial("PaperShellTop", kPink), false),
                                                      shellBottom.ToPrimitive(b.AddMaterial("PaperShellBottom", kCream), false)}));

    const glm::vec4 hidden = P(0.01f, 0.01f, 0.01f), shown = P(1, 1, 1);
    // `inChute` repeats the rest place of the ball marker, so a clip takes over without a jump.
    // "spin" and "skip" both end with the capsule at `shown` and the ball at `outFront`; an edit
    // to one end pose belongs in the other too.
    const glm::vec4 inChute = P(0, 0.22f, 0.7f), outFront = P(0, 0.25f, 1.5f);
    // Waiting: the globe breathes a little, the crank rests, no capsule.
    b.AddAnimation("idle", {Keys(globe, "scale", {{0.0f, P(1, 1, 1)}, {1.0f, P(1.03f, 0.97f, 1.03f)}, {2.0f, P(1, 1, 1)}}, true),
                            Keys(capsule, "scale", {{0.0f, hidden}, {2.0f, hidden}})},
                   Clip(true, "idle", 2.0));
    // The draw: two turns of the crank, the globe rattling, then the capsule pops out of the chute.
    b.AddAnimation("spin", {Keys(crank, "rotation", {{0.0f, Turn({0, 0, 1}, 0)}, {0.6f, Turn({0, 0, 1}, -180)}, {1.2f, Turn({0, 0, 1}, -360)},
                                                     {1.8f, Turn({0, 0, 1}, -540)}, {2.4f, Turn({0, 0, 1}, -720)}}),
                            Keys(globe, "rotation", {{0.0f, Turn({0, 1, 0}, 0)}, {0.3f, Turn({0, 0, 1}, 4)}, {0.6f, Turn({0, 0, 1}, -4)},
                                                     {0.9f, Turn({0, 0, 1}, 4)}, {1.2f, Turn({0, 0, 1}, -4)}, {1.5f, Turn({0, 0, 1}, 3)},
                                                     {1.8f, Turn({0, 0, 1}, -3)}, {2.1f, Turn({0, 0, 1}, 0)}}),
                            Keys(base, "scale", {{0.0f, P(1, 1, 1)}, {2.2f, P(1, 1, 1)}, {2.35f, P(1.06f, 0.92f, 1.06f)}, {2.6f, P(1, 1, 1)}}, true),
                            Keys(capsule, "scale", {{0.0f, hidden}, {2.3f, hidden}, {2.6f, P(1.2f, 1.2f, 1.2f)}, {3.0f, shown}}, true),
                            Keys(ball, "translation", {{0.0f, inChute}, {2.3f, inChute}, {3.0f, outFront}}, true)},
                   Clip(false, "spin", 3.0));
    // A skip lands straight on the draw's end pose.
    b.AddAnimation("skip", {Keys(crank, "rotation", {{0.0f, Turn({0, 0, 1}, -720)}, {0.4f, Turn({0, 0, 1}, -720)}}),
                            Keys(capsule, "scale", {{0.0f, hidden}, {0.25f, P(1.2f, 1.2f, 1.2f)}, {0.4f, shown}}, true),
                            Keys(ball, "translation", {{0.0f, inChute}, {0.4f, outFront}}, true)},
                   Clip(false, "skip", 0.4));
    // Written out here because Animator() has no place for transitions. Triggers and target clips
    // share their names, "spin" and "skip", and the skip blends in half the time.
    std::vector<std::pair<std::string, V>> animator{
        {"defaultState", B::Text("idle")},
        {"transitions", B::Array({B::Object({{"to", B::Text("spin")}, {"trigger", B::Text("spin")}, {"duration", B::Number(0.1)}}),
                                  B::Object({{"to", B::Text("skip")}, {"trigger", B::Text("skip")}, {"duration", B::Number(0.05)}})})}};
    b.SetSceneExtras(B::Object({{"animator", B::Object(std::move(animator))}}));
    return b.Glb();
}

}  // namespace plyfold::modelgen
