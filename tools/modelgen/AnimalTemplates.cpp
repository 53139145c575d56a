/*
 * Builds the object templates of animals, fold models and facilities as JSON text by joining
 * strings. Small helpers turn numbers, names, vectors and lists into JSON pieces, Component wraps
 * such pieces into one component, and Write lays out a list of objects that name their parents by
 * position in that list. Animal also refers to its own objects by position, so the order in which
 * it pushes them is part of the result. Nothing is kept between calls.
 */
#include "modelgen/AnimalTemplates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace plyfold::modelgen {

namespace {

// The game's layer table: animals and facilities are picked by the layer their object is on.
constexpr int kFacilityLayer = 9;
constexpr int kAnimalLayer = 10;

// Numbers with at most four decimals and no trailing zeros, so the text never depends on how a
// float happens to print.
std::string Num(float value) {
    char text[32];
    // Rounds first, then prints four fixed decimals: 0.315 prints as 0.3150 and leaves as 0.315,
    // while 10 prints as 10.0000 and leaves as 10, because the stripping of zeros stops at the
    // point.
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(std::round(value * 10000.0f) / 10000.0f));
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.00001 rounds to minus zero, prints as -0.0000 and is stripped to
    // -0, which becomes plain 0 here.
    return s == "-0" ? "0" : s;
}

// Escapes nothing, so the text must hold no quotes, backslashes or control characters.
std::string Quote(const std::string& s) { return "\"" + s + "\""; }

std::string Vec(float x, float y, float z) {
    return "{\"x\": " + Num(x) + ", \"y\": " + Num(y) + ", \"z\": " + Num(z) + "}";
}

std::string List(const std::vector<std::string>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + Quote(items[i]);
    return out + "]";
}

std::string Component(const std::string& type, const std::string& fields) {
    return "        {\"type\": " + Quote(type) + ", \"fields\": {" + fields + "}}";
}

struct Object {
    std::string name;
    // Position of the parent in the list given to Write; -1 marks a root.
    int parent = -1;
    int layer = 0;
    std::vector<std::string> components;
};

std::vector<uint8_t> Write(const std::vector<Object>& objects) {
    std::string out = "{\n  \"objects\": [\n";
    for (size_t i = 0; i < objects.size(); ++i) {
        const Object& o = objects[i];
        out += "    {\"name\": " + Quote(o.name);
        // Position 0 is a real parent (the animal itself in Animal), hence >= 0; a root and layer
        // 0 are simply left out of the text.
        if (o.parent >= 0) out += ", \"parent\": " + std::to_string(o.parent);
        if (o.layer) out += ", \"layer\": " + std::to_string(o.layer);
        out += ", \"components\": [";
        if (!o.components.empty()) {
            out += "\n";
            for (size_t c = 0; c < o.components.size(); ++c) out += o.components[c] + (c + 1 < o.components.size() ? ",\n" : "\n");
            out += "    ";
        }
        out += "]}" + std::string(i + 1 < objects.size() ? ",\n" : "\n");
    }
    out += "  ]\n}\n";
    return {out.begin(), out.end()};
}

}  // namespace

bool AnimalTemplates::Flies(const AnimalModels::Kind& kind) {
    // The crane takes to the air between the places it visits; the duck waddles.
    return kind.id == "crane";
}

std::vector<uint8_t> AnimalTemplates::Animal(const AnimalModels::Kind& k) {
    const float s = k.size;
    const bool flies = Flies(k);
    // The objects in order: the animal, its model, then one object per state action, so that the
    // behaviour's lookup can name each action by its object index.
    const std::vector<std::pair<std::string, std::string>> states{
        {"Idle", "IdleAction"},
        {"FindTarget", "FindTargetAction"},
        {"Wander", "WanderAction"},
        {"WanderRest", "WanderRestAction"},
        {"WalkingToTarget", "WalkingToTargetAction"},
        {"InteractWithTarget", "InteractAction"},
    };
    // Positions 0 and 1 belong to the animal and its model, so "Wander", third in the list, is
    // looked up as object 2 + 2 = 4. Another object pushed before the actions would shift them all
    // and needs this number raised. Component 0 fits because each action object holds a single
    // component.
    constexpr int kFirstAction = 2;
    std::string lookup;
    for (size_t i = 0; i < states.size(); ++i)
        lookup += (i ? ", " : "") + Quote(states[i].first) + ": {\"object\": " + std::to_string(kFirstAction + static_cast<int>(i)) +
                  ", \"component\": 0}";

    // Bigger animals walk a little faster; every kind stays near home between rests.
    const float speed = std::clamp(0.55f + 0.35f * s, 0.6f, 1.2f);
    // The speed is 0.9 at size 1; its limits take hold below a size of about 0.14 and above about
    // 1.86.
    const std::string settings = "\"cullMode\": \"Movement\", \"maxMovementSpeed\": " + Num(speed) +
                                 ", \"acceleration\": 4, \"movementType\": " + Quote(flies ? "Flying" : "Default") +
                                 ", \"borednessRate\": 1, \"borednessEndurance\": 6, \"tirednessRate\": 1"
                                 ", \"tirednessEndurance\": 24, \"wanderDistance\": 8, \"restIntervalMin\": 3"
                                 ", \"restIntervalMax\": 6, \"attractivenessFacility\": 1, \"attractivenessSocial\": 1"
                                 ", \"attractivenessWander\": 0.6";
    // A size of 0.5 gets 0.3 rather than 0.175. The collider's centre is raised by this same
    // radius, so the sphere rests on the animal's origin instead of reaching below it.
    const float tapRadius = std::max(0.3f, 0.35f * s);
    const glm::vec4 paper = k.main;

    std::vector<Object> objects;
    // The controller chosen here has to agree with the movement type in the settings, so both
    // follow the same flag. The fold template's last part is the root name that FoldModel writes.
    objects.push_back({k.id, -1, kAnimalLayer, {
        Component("plyfold.PlyfoldAnimalEntity",
                  "\"foldModelTemplate\": " + Quote("plyfold/" + k.id + "_fold") + ", \"foldPaperColor\": {\"r\": " + Num(paper.x) +
                      ", \"g\": " + Num(paper.y) + ", \"b\": " + Num(paper.z) + ", \"a\": 1}, \"attitudeOffset\": 0"),
        Component("plyfold.PlyfoldBehaviour", "\"behaviourSettings\": {" + settings + "}, \"stateActionLookup\": {" + lookup + "}"),
        Component(flies ? "plyfold.FlyingMovementController" : "plyfold.MovementController",
                  "\"useRVOController\": " + std::string(flies ? "false" : "true") + ", \"radius\": " + Num(0.22f * s) +
                      ", \"endReachedDistance\": 0.2, \"repathInterval\": 0.5, \"slowdownTime\": 0.3"),
        Component("plyfold.PlyfoldAnimalTapAnimation", "\"tapAnimKeywords\": [\"poke\"]"),
        Component("engine.SphereCollider", "\"isTrigger\": true, \"center\": " + Vec(0, tapRadius, 0) + ", \"radius\": " + Num(tapRadius)),
    }});
    // Named after the kind: the bone cache keeps one skeleton per model name.
    objects.push_back({k.id + "_model", 0, kAnimalLayer, {
        Component("engine.ModelInstance", "\"model\": " + Quote("plyfoldmodel/" + k.id)),
    }});
    // Walks the same list as the lookup, which keeps object numbers and states in step. The
    // actions hang under object 0 and carry layer 0, so no layer is written for them.
    for (const auto& [state, name] : states) {
        std::string fields;
        std::string type;
        if (state == "Idle") {
            type = "plyfold.PlyfoldIdleAction";
            fields = "\"anims\": " + List({"idle", "idle_look"}) + ", \"animWeight\": {\"idle\": 3, \"idle_look\": 1}";
        } else if (state == "FindTarget") {
            type = "plyfold.PlyfoldFindTargetAction";
            fields = "\"anims\": []";
        } else if (state == "Wander") {
            type = "plyfold.PlyfoldWanderAction";
            fields = "\"anims\": " + List({"walk"});
        } else if (state == "WanderRest") {
            type = "plyfold.PlyfoldWanderRestAction";
            fields = "\"anims\": " + List({"rest"});
        } else if (state == "WalkingToTarget") {
            type = "plyfold.PlyfoldWalkingToTargetAction";
            fields = "\"anims\": " + List({"walk"});
        } else {
            // Takes any state without a branch above, so a state added to the list needs its own
            // branch or it becomes an interact action.
            type = "plyfold.PlyfoldInteractAction";
            fields = "\"anims\": []";
        }
        objects.push_back({name, 0, 0, {Component(type, fields)}});
    }
    return Write(objects);
}

std::vector<uint8_t> AnimalTemplates::FoldModel(const AnimalModels::Kind& k) {
    // The handler comes after the model, so it finds the model's renderers when it starts.
    return Write({{k.id + "_fold", -1, kAnimalLayer, {
        Component("engine.ModelInstance", "\"model\": " + Quote("plyfoldmodel/" + k.id + "_fold")),
        Component("plyfold.PlyfoldModelAnimationHandler", "\"doubleSided\": true"),
    }}});
}

std::vector<uint8_t> AnimalTemplates::Facility(const std::string& id) {
    // Any id other than "drink_bowl" gets one slot, without an error.
    const int capacity = id == "drink_bowl" ? 2 : 1;
    return Write({{id, -1, kFacilityLayer, {
        Component("engine.ModelInstance", "\"model\": " + Quote("facility/" + id)),
        Component("plyfold.PlyfoldInteractableFacility", "\"configId\": " + Quote(id) + ", \"capacity\": " + std::to_string(capacity)),
    }}});
}

}  // namespace plyfold::modelgen
