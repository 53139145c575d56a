/*
 * Checks how particle settings are read from JSON text, how bad values are replaced and logged,
 * and how object templates use definitions. Most tests load a definition and then compare its
 * settings and the engine log, so the log is cleared between cases wherever a message must belong
 * to one case. Others go further and run a system built from the settings, or create objects from
 * a template and step the engine. The last ones read the real content directory, so they depend on
 * the files there as well as on the code.
 */
#include "support/BuildPaths.h"
#include "ParticleTestSupport.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystemDefinition.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/World.h"
#include "support/BuildPaths.h"
#include "support/EngineFixture.h"

#include <cstring>
#include <filesystem>
#include <functional>

#include <cmath>

using engine::LogLevel;
using engine::ParticleSettings;
using engine::ParticleShapeType;
using engine::ParticleSimulationSpace;
using engine::ParticleSystem;
using engine::ParticleSystemDefinition;

namespace {

// The templates in these tests name component types as text, so the particle types are registered
// before a test body parses or instantiates one.
class ParticleDefinitionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ParticleTypes::Register();
    }
};

TEST_F(ParticleDefinitionTest, ReadsEveryModuleOfADefinition) {
    // The numbers are chosen to differ from the fallbacks seen elsewhere in these tests, such as a
    // duration of 2 against 5, so a field that was skipped shows up as a mismatch.
    auto def = ParticleSystemDefinition::Load(R"({
        "main": {"duration": 2, "looping": false, "startLifetime": [1, 3], "startSpeed": 4, "startSize": [0.1, 0.2],
                 "startColor": {"r": 1, "g": 0, "b": 0, "a": 0.5}, "gravityModifier": 0.5,
                 "simulationSpace": "World", "simulationSpeed": 2, "playOnAwake": false, "maxParticles": 50, "randomSeed": 9},
        "emission": {"rateOverTime": 12, "bursts": [{"time": 0.5, "count": 7, "cycles": 2, "interval": 0.1}]},
        "shape": {"type": "Box", "boxSize": {"x": 1, "y": 2, "z": 3}},
        "sizeOverLifetime": {"enabled": true, "size": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 2}]}},
        "colorOverLifetime": {"enabled": true, "color": {"keys": [{"time": 1, "color": {"r": 0, "g": 1, "b": 0, "a": 1}}]}}
    })", "Test");
    ASSERT_TRUE(def);
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
    const ParticleSettings& s = def->settings();
    EXPECT_EQ(s.main.duration, 2);
    EXPECT_FALSE(s.main.looping);
    EXPECT_EQ(s.main.startLifetime, engine::ParticleRange(1, 3));
    // A single number in the text must equal a range built from that one number, while a pair
    // gives the two ends.
    EXPECT_EQ(s.main.startSpeed, engine::ParticleRange(4));
    EXPECT_EQ(s.main.startColor, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(s.main.simulationSpace, ParticleSimulationSpace::World);
    EXPECT_EQ(s.main.simulationSpeed, 2);
    EXPECT_EQ(s.main.maxParticles, 50);
    EXPECT_EQ(s.main.randomSeed, 9u);
    EXPECT_EQ(s.emission.rateOverTime, 12);
    ASSERT_EQ(s.emission.bursts.size(), 1u);
    EXPECT_EQ(s.emission.bursts[0].count, 7);
    EXPECT_EQ(s.emission.bursts[0].cycles, 2);
    EXPECT_EQ(s.shape.type, ParticleShapeType::Box);
    EXPECT_EQ(s.shape.boxSize.z, 3);
    // The keys run from 0 at time 0 to 2 at time 1, so a quarter of the way along gives 2 * 0.25 =
    // 0.5.
    EXPECT_FLOAT_EQ(s.sizeOverLifetime.size.Evaluate(0.25f), 0.5f);
    // The single key is at time 1, so evaluating at 0 shows that the gradient holds its first
    // colour before the first key.
    EXPECT_EQ(s.colorOverLifetime.color.Evaluate(0.0f), (engine::Color{0, 1, 0, 1}));
}

TEST_F(ParticleDefinitionTest, TextThatIsNotADefinitionIsRefusedWithAnError) {
    // Some of these are valid JSON, such as the list, the number and the string, but a definition
    // has to be an object at the top.
    const char* cases[] = {"", "not json", "[1, 2]", "42", "{\"main\": ", "\"text\""};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // Without this, the error from an earlier case would satisfy the check for a later one.
        log.Clear();
        EXPECT_FALSE(ParticleSystemDefinition::Load(text, "Bad"));
        EXPECT_TRUE(log.Contains("[Particles] Bad", LogLevel::Error));
    }
}

TEST_F(ParticleDefinitionTest, ValuesOutOfRangeAreReplacedAndNamed) {
    // One bad text, the field its error must mention, and a predicate that tells whether the
    // loaded settings hold the expected replacement.
    struct Case {
        const char* json;
        const char* field;  // named in the error
        std::function<bool(const ParticleSettings&)> fallback;
    };
    // Two kinds of replacement occur. Some values return to a default, as a lifetime of -1 becomes
    // 5. Others move to the nearest bound: maxParticles goes from 1000000000 to the limit and from
    // -5 to 0, and a colour with r 3 and g -1 becomes r 1 and g 0, its unnamed b and a staying at
    // 1. A default changed in ParticleSettings must be changed here too.
    const Case cases[] = {
        {R"({"main": {"startLifetime": -1}})", "main.startLifetime",
         [](const ParticleSettings& s) { return s.main.startLifetime == engine::ParticleRange(5); }},
        {R"({"main": {"startLifetime": [1, "NaN"]}})", "main.startLifetime",
         [](const ParticleSettings& s) { return s.main.startLifetime == engine::ParticleRange(5); }},
        {R"({"main": {"duration": 0}})", "main.duration", [](const ParticleSettings& s) { return s.main.duration == 5; }},
        {R"({"main": {"startSpeed": "Infinity"}})", "main.startSpeed",
         [](const ParticleSettings& s) { return s.main.startSpeed == engine::ParticleRange(5); }},
        {R"({"main": {"startSize": -2}})", "main.startSize",
         [](const ParticleSettings& s) { return s.main.startSize == engine::ParticleRange(1); }},
        {R"({"main": {"maxParticles": 1000000000}})", "main.maxParticles",
         [](const ParticleSettings& s) { return s.main.maxParticles == ParticleSettings::kMaxParticlesLimit; }},
        {R"({"main": {"maxParticles": -5}})", "main.maxParticles", [](const ParticleSettings& s) { return s.main.maxParticles == 0; }},
        {R"({"main": {"simulationSpeed": -1}})", "main.simulationSpeed",
         [](const ParticleSettings& s) { return s.main.simulationSpeed == 1; }},
        {R"({"main": {"simulationSpace": 7}})", "main.simulationSpace",
         [](const ParticleSettings& s) { return s.main.simulationSpace == ParticleSimulationSpace::Local; }},
        {R"({"main": {"startColor": {"r": 3, "g": -1}}})", "main.startColor",
         [](const ParticleSettings& s) { return s.main.startColor == engine::Color{1, 0, 1, 1}; }},
        {R"({"emission": {"rateOverTime": -3}})", "emission.rateOverTime",
         [](const ParticleSettings& s) { return s.emission.rateOverTime == 10; }},
        {R"({"emission": {"bursts": [{"count": -4}]}})", "emission.bursts.count",
         [](const ParticleSettings& s) { return s.emission.bursts[0].count == 0; }},
        {R"({"emission": {"bursts": [{"cycles": 0, "interval": 0}]}})", "emission.bursts.cycles",
         [](const ParticleSettings& s) { return s.emission.bursts[0].cycles == 1 && s.emission.bursts[0].interval > 0; }},
        {R"({"shape": {"angle": 120}})", "shape.angle", [](const ParticleSettings& s) { return s.shape.angle == 25; }},
        {R"({"shape": {"type": 9}})", "shape.type", [](const ParticleSettings& s) { return s.shape.type == ParticleShapeType::Cone; }},
        {R"({"shape": {"radius": -1, "radiusThickness": 2}})", "shape.radius",
         [](const ParticleSettings& s) { return s.shape.radius == 1 && s.shape.radiusThickness == 1; }},
        {R"({"sizeOverLifetime": {"size": {"keys": [{"time": 2, "value": 1}, {"time": -1, "value": 0}]}}})",
         "sizeOverLifetime.size", [](const ParticleSettings& s) {
             // Both keys survive, and the first must be at time 0 although the text lists the key
             // at time 2 first. The result is therefore in range and in time order.
             return s.sizeOverLifetime.size.keys().size() == 2 && s.sizeOverLifetime.size.keys()[0].time == 0;
         }},
        {R"({"colorOverLifetime": {"color": {"keys": [{"time": "NaN"}]}}})", "colorOverLifetime.color",
         [](const ParticleSettings& s) { return s.colorOverLifetime.color.keys().empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        log.Clear();
        auto def = ParticleSystemDefinition::Load(c.json, "Particles/Bad.particles");
        // A value out of range does not refuse the whole definition, unlike text that is not a
        // definition at all.
        ASSERT_TRUE(def);
        // The definition's path and the field must stand in the same error line; finding them in
        // two separate lines does not count.
        bool named = false;
        for (const auto& line : log.Messages(LogLevel::Error))
            named = named || (line.find("[Particles] Particles/Bad.particles: ") != std::string::npos &&
                              line.find(c.field) != std::string::npos);
        // On failure the logged messages are printed, which shows what was said in place of the
        // expected line.
        EXPECT_TRUE(named) << testing::PrintToString(log.Messages());
        EXPECT_TRUE(c.fallback(def->settings()));
    }
}

TEST_F(ParticleDefinitionTest, AWrongKindOfValueIsLoggedAndTheRestIsRead) {
    auto def = ParticleSystemDefinition::Load(R"({"main": {"duration": "long", "maxParticles": 12}, "shape": {"type": "Torus"}})", "Odd");
    ASSERT_TRUE(def);
    // The string is refused for duration, which falls back to 5, yet maxParticles in the same
    // object is still read as 12.
    EXPECT_EQ(def->settings().main.duration, 5);
    EXPECT_EQ(def->settings().main.maxParticles, 12);
    EXPECT_EQ(def->settings().shape.type, ParticleShapeType::Cone);
    // One error for duration and one for the unknown shape name. An exact count also catches a
    // problem that is reported twice.
    EXPECT_EQ(log.Count("[Particles] Odd", LogLevel::Error), 2u);
}

TEST_F(ParticleDefinitionTest, NeitherBadValuesNorTheLargestAllowedOnesBringTheSimulationDown) {
    // The second text asks for far more than the cap. A frame of 1/64 s at speed 100 is about 1.56
    // s of simulated time, in which a cycle of 0.01 s fits some 156 times, and the rate alone
    // would ask for over 1.5 million particles.
    const char* cases[] = {
        // Everything out of range: each value falls back.
        R"({"main": {"duration": "NaN", "startLifetime": "-Infinity", "startSpeed": 1e38, "startSize": [3, -3],
                     "simulationSpeed": 1e30, "maxParticles": 2147483647, "gravityModifier": "NaN"},
            "emission": {"rateOverTime": 1e30, "bursts": [{"time": "NaN", "count": 2147483647, "cycles": 2147483647, "interval": 1e-30}]},
            "shape": {"type": "Sphere", "radius": "Infinity"}})",
        // Everything at its limit: the particle cap holds and the numbers stay finite.
        R"({"main": {"duration": 0.01, "startLifetime": 100000, "startSpeed": [-1000000, 1000000], "startSize": 1000000,
                     "simulationSpeed": 100, "maxParticles": 100000, "gravityModifier": 10000},
            "emission": {"rateOverTime": 1000000, "bursts": [{"time": 0, "count": 100000, "cycles": 2147483647, "interval": 0.0001}]},
            "shape": {"type": "Cone", "radius": 1000000, "angle": 89.9}})"};
    for (const char* text : cases) {
        auto def = ParticleSystemDefinition::Load(text, "Worst");
        ASSERT_TRUE(def);
        ParticleSystem* ps = particle_test::MakeSystem(def->settings());
        Frames(10, particle_test::kFrame);
        // An empty system would pass the checks below without testing anything, so some particles
        // have to exist.
        EXPECT_GT(ps->particleCount(), 0);
        EXPECT_LE(ps->particleCount(), ParticleSettings::kMaxParticlesLimit);
        // A position that overflowed or became NaN would also spoil the bounds, so the positions
        // are checked first; the assertion ends the test at the first bad one.
        for (const auto& p : ps->particles())
            ASSERT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.position.z));
        EXPECT_FALSE(ps->worldBounds().IsEmpty());
        // Removes the system before the next text, so the two heavy loads do not run side by side.
        engine::World::Current().DestroyImmediate(ps->gameObject());
    }
}

TEST_F(ParticleDefinitionTest, ATemplateNamesItsDefinitionAndOverridesSingleValues) {
    // The template names a definition and sets one value on top of it. The definition has to be
    // applied first and the override second, or the 7 would be lost.
    const char* text = R"({"objects": [
      {"name": "Effect", "parent": -1, "components": [
        {"type": "engine.ParticleSystem", "fields": {"definition": "Particles/Burst", "settings": {"main": {"maxParticles": 7}}}},
        {"type": "engine.ParticleSystemRenderer", "fields": {}}]}]})";
    // The length comes from strlen, so the parser sees the text without its terminating zero.
    auto tmpl = engine::ObjectTemplate::Parse("Effect", std::span(reinterpret_cast<const uint8_t*>(text), std::strlen(text)));
    ASSERT_TRUE(tmpl);
    engine::GameObject* go = engine::Instantiate(*tmpl);
    auto* ps = go->GetComponent<ParticleSystem>();
    ASSERT_TRUE(ps);
    EXPECT_EQ(ps->definitionPath(), "Particles/Burst");
    EXPECT_EQ(ps->settings().main.maxParticles, 7);
    // The burst still asks for 40 while the limit is 7, which shows that the override replaced one
    // value and not the whole settings block.
    EXPECT_EQ(ps->settings().emission.bursts.at(0).count, 40);  // from the file
    EXPECT_EQ(ps->settings().main.simulationSpace, ParticleSimulationSpace::World);
    // A renderer without a material draws with the default particle material.
    auto* renderer = go->GetComponent<engine::ParticleSystemRenderer>();
    ASSERT_TRUE(renderer && renderer->sharedMaterial());
    Frame(particle_test::kFrame);
    // The burst of 40 is cut to the overridden limit of 7.
    EXPECT_EQ(ps->particleCount(), 7);

    // A live copy keeps what was changed at run time.
    ps->main().startColor = {1, 0, 0, 0.5f};
    // This instantiates the live object and not the template, so the colour set above can come
    // only from the object itself.
    engine::GameObject* copy = engine::Instantiate(go);
    auto* copied = copy->GetComponent<ParticleSystem>();
    EXPECT_EQ(copied->settings().main.startColor, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(copied->settings().main.maxParticles, 7);
}

TEST_F(ParticleDefinitionTest, AMissingDefinitionIsAnErrorAndTheSystemKeepsItsSettings) {
    // No file is expected at this path; adding one with that name to the content would defeat the
    // test.
    const char* text = R"({"objects": [{"name": "Effect", "parent": -1, "components": [
        {"type": "engine.ParticleSystem", "fields": {"definition": "Particles/NoSuchEffect"}}]}]})";
    auto tmpl = engine::ObjectTemplate::Parse("Effect", std::span(reinterpret_cast<const uint8_t*>(text), std::strlen(text)));
    ASSERT_TRUE(tmpl);
    engine::GameObject* go = engine::Instantiate(*tmpl);
    EXPECT_TRUE(log.Contains("[Particles] No particle definition at \"Particles/NoSuchEffect\"", LogLevel::Error));
    auto* ps = go->GetComponent<ParticleSystem>();
    ASSERT_TRUE(ps);
    // Compared with freshly built settings rather than a literal, so a new default does not break
    // this test.
    EXPECT_EQ(ps->settings().main.maxParticles, ParticleSettings().main.maxParticles);
    // Stepping on shows that a system without its definition can still be updated.
    Frames(4, particle_test::kFrame);
}

TEST_F(ParticleDefinitionTest, TheContentEffectPlaysItsRootAndChildAndStopsOnce) {
    auto tmpl = engine::Resources::Load<engine::ObjectTemplate>("Particles/BurstEffect");
    ASSERT_TRUE(tmpl);
    engine::GameObject* go = engine::Instantiate(*tmpl);
    auto* root = go->GetComponent<ParticleSystem>();
    ASSERT_TRUE(root);
    ASSERT_EQ(root->ChildSystems().size(), 1u);
    int stops = 0;
    // Set before the first frame, so the whole run is observed. The lambda holds a reference to
    // the local counter, which outlives the steps below.
    root->SetStopCallback([&] { ++stops; });
    Frame(particle_test::kFrame);
    EXPECT_EQ(root->particleCount(), 40);
    // Three seconds must outlast the emission and the lifetimes of root and child together; a
    // longer effect in the content needs a longer wait here.
    engine().StepFor(3.0, particle_test::kFrame);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(root->isStopped());
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty()) << testing::PrintToString(log.Messages());
}

}  // namespace

namespace {

TEST_F(ParticleDefinitionTest, EveryDefinitionInTheContentReadsWithoutAProblem) {
    int files = 0;
    // The iterator does not descend into subdirectories, so definitions placed deeper are not
    // covered. It throws if the directory does not exist, which fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(testing_support::BuildPaths::ContentDir()) / "Particles")) {
        if (entry.path().extension() != ".particles") continue;
        SCOPED_TRACE(entry.path().string());
        ++files;
        auto def = engine::Resources::Load<ParticleSystemDefinition>("Particles/" + entry.path().filename().string());
        EXPECT_TRUE(def);
    }
    // With no matching file the loop would check nothing and the test would pass, so at least one
    // is required.
    EXPECT_GT(files, 0);
    // The log is not cleared inside the loop, so this one check covers the messages of the whole
    // directory.
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty()) << testing::PrintToString(log.Messages());
}

}  // namespace
