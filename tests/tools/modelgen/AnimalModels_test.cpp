/*
 * Checks the generated animal models, their fold models and the two bowls against the shipped data
 * tables, the localization and the sound catalogue. AnimalModels builds the models in memory and
 * engine::Model::Read parses them, so the generator's output and the engine's reader are exercised
 * together. Table loads the shipped JSON, and InteractionTargets gathers from it the names that
 * interaction clips and visual rows may refer to. The tests share no mutable state; the clip test
 * relies on the pattern kInteraction, which has a test of its own. The ear test works on the mesh
 * itself, with UnderTriangle as its geometry helper.
 */
#include "modelgen/AnimalModels.h"
#include "soundgen/SoundSynth.h"
#include "support/BuildPaths.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/model/Model.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

namespace fs = std::filesystem;
using plyfold::modelgen::AnimalModels;

namespace {

// The clip-name rule of interaction clips; the index groups must take every digit of their run.
const std::regex kInteraction(R"((.*)_a(\d+)_t(\d+)(?:_([a-zA-Z]+))?(?:_(\d+))?$)", std::regex::icase);

// Loads GameData/<name>/<name>Asset.json from the content folder. A file that can't be read gives
// empty text, which doesn't parse to an object, so the expectation fails here with the table's
// name. The document comes back even then, because an ASSERT can't be used in a function that
// returns a value.
rapidjson::Document Table(const std::string& name) {
    std::ifstream in(fs::path(testing_support::BuildPaths::ContentDir()) / "GameData" / name / (name + "Asset.json"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rapidjson::Document d;
    d.Parse(text.c_str());
    EXPECT_TRUE(d.IsObject()) << name;
    return d;
}

// A target is either the id of an interactable or any value among the participators of an
// interaction, so both tables feed one set. The strings are copied into it, since the documents
// they point into end with this function.
std::set<std::string> InteractionTargets() {
    std::set<std::string> targets;
    // The document needs a name of its own: looping over Table(...)["data"] directly would leave
    // the loop reading a destroyed temporary.
    auto facilities = Table("InteractableConfig");
    for (const auto& row : facilities["data"].GetArray()) targets.insert(row["id"].GetString());
    auto interactions = Table("InteractionConfig");
    for (const auto& row : interactions["data"].GetArray())
        for (const auto& slot : row["participators"].GetObject()) targets.insert(slot.value.GetString());
    return targets;
}

TEST(AnimalModelsTest, EveryKindHasItsSkeletonMarkersAndClips) {
    const auto targets = InteractionTargets();
    std::set<std::string> sounds;
    // Events name a sound by its bare file name, so folder and extension are stripped: a path such
    // as "sfx/pop.wav" would become "pop".
    for (const auto& entry : plyfold::soundgen::SoundSynth::Catalogue()) sounds.insert(fs::path(entry.path).stem().string());
    for (const auto& kind : AnimalModels::Kinds()) {
        auto model = engine::Model::Read(kind.id, AnimalModels::Animal(kind));
        ASSERT_NE(model, nullptr) << kind.id;
        std::set<std::string> nodes;
        for (const auto& n : model->nodes()) nodes.insert(n.name);
        for (const char* marker : {"Bip001", "head_accessory", "back_accessory", "HeadTop", "trigger1"}) EXPECT_TRUE(nodes.count(marker)) << kind.id << " " << marker;
        // Exactly one skin is required before skins()[0] is read. Its rootJoint is an index into
        // nodes(), which is how the name of the root is found.
        ASSERT_EQ(model->skins().size(), 1u) << kind.id;
        EXPECT_EQ(model->nodes()[static_cast<size_t>(model->skins()[0].rootJoint)].name, "Bip001") << kind.id;

        // The pointers are borrowed from the model, which outlives the map. If two clips had one
        // name, the later would replace the earlier here.
        std::map<std::string, const engine::AnimationClip*> clips;
        for (const auto& clip : model->clips()) clips[clip->name()] = clip.get();
        for (const auto& name : AnimalModels::ClipNames(kind)) EXPECT_TRUE(clips.count(name)) << kind.id << " lacks " << name;
        std::set<std::string> starts, ends;
        for (const auto& [name, clip] : clips) {
            std::smatch m;
            // Clips that don't follow the interaction pattern, such as "idle", skip this block,
            // but their events are still checked below.
            if (std::regex_match(name, m, kInteraction)) {
                EXPECT_TRUE(targets.count(m[1].str())) << name << " is played at a target no table names";
                // The key leaves out the type and the clip index, so a start and its end meet on
                // the same text: "drink_bowl_a1_t2" and "drink_bowl_a1_t2_end_3" both give
                // "drink_bowl_a1_t2".
                const std::string key = m[1].str() + "_a" + m[2].str() + "_t" + m[3].str();
                // A name with no type word is a start. The only type word accepted is "end".
                if (m[4].matched) {
                    EXPECT_EQ(m[4].str(), "end") << name;
                    ends.insert(key);
                } else {
                    starts.insert(key);
                }
            }
            for (const auto& e : clip->events()) {
                // These two events carry the plain clip name as their parameter, while the others
                // carry a JSON object, so they must be dealt with before the parsing below.
                if (e.functionName == "OnAnimStarted" || e.functionName == "OnAnimFinished") {
                    EXPECT_EQ(e.stringParameter, name);
                    continue;
                }
                ASSERT_EQ(e.functionName, "OnEventTriggered") << name;
                rapidjson::Document d;
                d.Parse(e.stringParameter.c_str());
                // Has to stop the test on failure, because the lookups by key that follow need an
                // object.
                ASSERT_TRUE(d.IsObject()) << e.stringParameter;
                EXPECT_EQ(std::string(d["clipName"].GetString()), name);
                EXPECT_EQ(std::string(d["eventName"].GetString()), "play_sfx");
                EXPECT_TRUE(sounds.count(d["objectName"].GetString())) << name << " plays the unmade sound " << d["objectName"].GetString();
            }
        }
        // Comparing whole sets catches both directions, a start with no end and an end with no
        // start. Several ends that differ only in their clip index count as one.
        EXPECT_EQ(starts, ends) << kind.id << ": every interaction start has its end";
        EXPECT_TRUE(model->controller() && model->controller()->states()[static_cast<size_t>(model->controller()->defaultState())].name == "idle")
            << kind.id;
    }
}

// Whether a ray straight up from `p` passes through the triangle (a, b, c).
bool UnderTriangle(glm::vec2 p, glm::vec3 a, glm::vec3 b, glm::vec3 c, float atY) {
    // The height is dropped and z takes the place of y, so from here on the .y of these points is
    // the model's z.
    const glm::vec2 a2(a.x, a.z), b2(b.x, b.z), c2(c.x, c.z);
    // Twice the signed area of the flattened triangle. It is near zero for an upright triangle,
    // which covers no area from above and would make the divisions below blow up. Dividing by it
    // also cancels the sign, so either winding gives the same weights.
    const float d = (b2.y - c2.y) * (a2.x - c2.x) + (c2.x - b2.x) * (a2.y - c2.y);
    if (std::abs(d) < 1e-12f) return false;
    const float u = ((b2.y - c2.y) * (p.x - c2.x) + (c2.x - b2.x) * (p.y - c2.y)) / d;
    const float v = ((c2.y - a2.y) * (p.x - c2.x) + (a2.x - c2.x) * (p.y - c2.y)) / d;
    // The three weights sum to one, and all are non-negative exactly when the point is inside or
    // on an edge. With corners (0, 0), (1, 0), (0, 1) in x and z, the point (0.25, 0.25) gets u =
    // 0.5, v = 0.25, w = 0.25.
    const float w = 1.0f - u - v;
    if (u < 0 || v < 0 || w < 0) return false;
    // The same weights give the triangle's height at that point. Corner heights 1, 2 and 3 with
    // the weights 0.5, 0.25, 0.25 give 1.75, so a point at 1.5 is covered and one at 1.75 is not.
    return u * a.y + v * b.y + w * c.y > atY;
}

// Ears grow out of the head: every corner of an ear's base lies under the head's paper, seen
// from straight above, so no gap shows between them from any side.
TEST(AnimalModelsTest, EarsStandWithTheirBaseInsideTheHead) {
    for (const auto& kind : AnimalModels::Kinds()) {
        if (kind.shape != AnimalModels::Shape::Quadruped) continue;
        auto model = engine::Model::Read(kind.id, AnimalModels::Animal(kind));
        ASSERT_NE(model, nullptr) << kind.id;
        const auto& joints = model->skins().at(0).joints;
        // Returns the position in the skin's joint list, not the node index, because that position
        // is what the bone weights are compared with. A missing joint gives -1.
        auto jointOf = [&](const std::string& name) {
            for (size_t i = 0; i < joints.size(); ++i)
                if (model->nodes()[static_cast<size_t>(joints[i])].name == name) return static_cast<int>(i);
            return -1;
        };
        const int head = jointOf("Head");
        ASSERT_GE(head, 0) << kind.id;
        const engine::Mesh& mesh = *model->meshes().at(0).mesh;
        const auto& vertices = mesh.vertices();
        const auto& weights = mesh.boneWeights();
        // Looks at the first influence only: a vertex belongs to a joint when that influence names
        // the joint with a weight above 0.99. Vertices blended between joints belong to none.
        auto rigidTo = [&](uint32_t v, int joint) { return weights[v].boneIndex[0] == joint && weights[v].weight[0] > 0.99f; };
        const std::vector<uint32_t> triangles = mesh.triangles();
        for (const char* ear : {"EarL", "EarR"}) {
            const int joint = jointOf(ear);
            ASSERT_GE(joint, 0) << kind.id << " " << ear;
            // Stays at this large value when no vertex follows the ear's joint, which the
            // assertion after the loop turns into a failure instead of a check that passes over
            // nothing.
            float lowest = 1e9f;
            for (uint32_t v = 0; v < vertices.size(); ++v)
                if (rigidTo(v, joint)) lowest = std::min(lowest, vertices[v].y);
            ASSERT_LT(lowest, 1e9f) << kind.id << " " << ear << " has paper";
            for (uint32_t v = 0; v < vertices.size(); ++v) {
                // The base is whatever lies within 0.0001 of the ear's lowest vertex. A base that
                // is tilted by more than this would have only its lowest corners checked.
                if (!rigidTo(v, joint) || vertices[v].y > lowest + 1e-4f) continue;
                bool covered = false;
                for (size_t t = 0; t + 2 < triangles.size() && !covered; t += 3) {
                    const uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
                    // Only triangles whose three corners all follow the head may cover a corner,
                    // so the ear's own paper can't hide a gap.
                    if (rigidTo(a, head) && rigidTo(b, head) && rigidTo(c, head))
                        covered = UnderTriangle({vertices[v].x, vertices[v].z}, vertices[a], vertices[b], vertices[c], vertices[v].y);
                }
                EXPECT_TRUE(covered) << kind.id << " " << ear << " base corner at (" << vertices[v].x << ", " << vertices[v].y << ", "
                                     << vertices[v].z << ") stands clear of the head";
            }
        }
    }
}

TEST(AnimalModelsTest, InteractionClipNamesParseEveryDigit) {
    struct Case {
        const char* name;
        const char* target;
        int action, trigger;
        const char* type;
        const char* clipIndex;
    };
    // The second case splits into target "drink_bowl", action 1, trigger 2, type "end" and index
    // "3". The underscore inside the target is kept, since the first group runs up to the last
    // "_a<digits>_t<digits>" that fits. The third case guards numbers of two digits, where 12 must
    // not be cut to 1 or 2.
    const Case cases[] = {{"eat_a3_t1", "eat", 3, 1, "", ""},
                          {"drink_bowl_a1_t2_end_3", "drink_bowl", 1, 2, "end", "3"},
                          {"drink_bowl_a12_t2", "drink_bowl", 12, 2, "", ""},
                          {"quadruped_a2_t0_end_1", "quadruped", 2, 0, "end", "1"}};
    for (const auto& c : cases) {
        std::cmatch m;
        ASSERT_TRUE(std::regex_match(c.name, m, kInteraction)) << c.name;
        EXPECT_EQ(m[1].str(), c.target);
        EXPECT_EQ(std::stoi(m[2].str()), c.action) << c.name;
        EXPECT_EQ(std::stoi(m[3].str()), c.trigger) << c.name;
        EXPECT_EQ(m[4].str(), c.type) << c.name;
        EXPECT_EQ(m[5].str(), c.clipIndex) << c.name;
    }
    EXPECT_FALSE(std::regex_match("walk", kInteraction));
}

TEST(AnimalModelsTest, FoldModelsAndFacilities) {
    for (const auto& kind : AnimalModels::Kinds()) {
        auto fold = engine::Model::Read(kind.id + "_fold", AnimalModels::FoldModel(kind));
        ASSERT_NE(fold, nullptr) << kind.id;
        int skinned = 0, rigid = 0;
        // The conditional picks which counter to raise: a mesh slot with a skin index of zero or
        // more is skinned, a negative one is rigid.
        for (const auto& slot : fold->meshes()) (slot.skin >= 0 ? skinned : rigid) += 1;
        EXPECT_EQ(skinned, 1) << kind.id << ": the sheet that folds";
        EXPECT_EQ(rigid, 1) << kind.id << ": the form that stays";
        ASSERT_EQ(fold->clips().size(), 1u);
        EXPECT_EQ(fold->clips()[0]->name(), "fold");
    }
    struct Facility {
        const char* id;
        size_t triggers;
    };
    for (const Facility f : {Facility{"food_bowl", 1}, Facility{"drink_bowl", 2}}) {
        auto model = engine::Model::Read(f.id, AnimalModels::Facility(f.id));
        ASSERT_NE(model, nullptr);
        std::set<std::string> triggers;
        for (const auto& n : model->nodes())
            if (n.name.find("trigger") != std::string::npos) triggers.insert(n.name);
        // The count and the names together pin the set: two distinct names that include "trigger1"
        // and "trigger2" leave no room for a gap in the numbering or for a stray node with
        // "trigger" in its name.
        EXPECT_EQ(triggers.size(), f.triggers) << f.id;
        for (size_t i = 1; i <= f.triggers; ++i) EXPECT_TRUE(triggers.count("trigger" + std::to_string(i))) << f.id;
    }
}

TEST(AnimalModelsTest, TablesDescribeEveryKindAndItsWayIn) {
    auto animals = Table("PlyfoldAnimalConfig");
    auto visuals = Table("PlyfoldAnimalVisualConfig");
    // Holds pointers into the visuals document, which must stay alive and unchanged while the map
    // is in use.
    std::map<std::string, const rapidjson::Value*> visualById;
    for (const auto& row : visuals["data"].GetArray()) visualById[row["id"].GetString()] = &row;
    std::ifstream in(fs::path(testing_support::BuildPaths::ContentDir()) / "Localization/en/Plyfold.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rapidjson::Document loc;
    loc.Parse(text.c_str());
    ASSERT_TRUE(loc.IsObject());
    std::set<std::string> keys;
    for (const auto& k : loc["keys"].GetArray()) keys.insert(k.GetString());
    // Keys and values are two separate arrays, so a differing length means that some key has no
    // value or the reverse.
    ASSERT_EQ(loc["keys"].Size(), loc["values"].Size());
    const auto targets = InteractionTargets();
    std::set<std::string> categories, gachaKinds;
    for (const auto& row : animals["data"].GetArray()) {
        const std::string id = row["id"].GetString();
        categories.insert(row["type"].GetString());
        if (std::string(row["type"].GetString()) == "Gacha") gachaKinds.insert(id);
        auto visual = visualById.find(row["visualId"].GetString());
        // Must stop the test, as the iterator is dereferenced right after.
        ASSERT_NE(visual, visualById.end()) << id;
        const std::string path = (*visual->second)["templatePath"].GetString();
        const auto slash = path.rfind('/');
        // The folder part is lowercased to give the bundle's folder, while the file name keeps its
        // case: "Animals/Fox/Fox" is looked up as "animals/fox/Fox.template".
        std::string bundle = path.substr(0, slash);
        // The cast to unsigned char matters because tolower is undefined for negative values,
        // which a plain char can hold.
        for (auto& c : bundle) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The game spawns the object template the path names (the model is below it).
        EXPECT_TRUE(fs::exists(fs::path(testing_support::BuildPaths::ContentDir()) / "Bundles" / bundle / (path.substr(slash + 1) + ".template"))) << path;
        EXPECT_TRUE(targets.count((*visual->second)["interactionId"].GetString())) << id << " takes part in nothing";
        EXPECT_TRUE(keys.count(std::string(row["visualId"].GetString()) + "_name")) << id;
        EXPECT_TRUE(keys.count(std::string(row["visualId"].GetString()) + "_desc")) << id;
        const std::string cost = row["costType"].GetString();
        if (cost == "Card" || cost == "Fixed" || cost == "Merge") {
            EXPECT_TRUE(row.HasMember("parameters")) << id << " needs its cost parameters";
        }
    }
    EXPECT_GE(animals["data"].Size(), 8u);
    // Equality works both ways: each of the four types needs at least one animal, and a type
    // outside the four fails too.
    EXPECT_EQ(categories, (std::set<std::string>{"Normal", "Special", "Event", "Gacha"}));
    // A gacha pull gives each gacha kind.
    std::set<std::string> given;
    auto pulls = Table("GachaPullConfig");
    for (const auto& pull : pulls["data"].GetArray())
        for (const auto& c : pull["contentSettings"].GetArray())
            if (std::string(c["virtualItemType"].GetString()) == "Animal") given.insert(c["currencyType"].GetString());
    // Goes one way only: a pull may also give animals of other types without failing here.
    for (const auto& kind : gachaKinds) EXPECT_TRUE(given.count(kind)) << "no pull gives " << kind;
}

}  // namespace
