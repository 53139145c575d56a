/*
 * Checks the components that turn a game object's sound setups into plays: effects, music, page
 * music, button sounds and the global sounds found by name. A component picks a setup, applies its
 * limits, cooldown and replacement rules, and passes the play to the sound manager, whose counts
 * and timers are shared by key. Sounding() tells what plays now, while history() keeps each play
 * the backend was given, so a refused play shows as a history that does not grow. Later tests
 * drive the same components through a real panel, through pointer events and from parsed content.
 */
#include "app/audio/AudioTestFixture.h"

#include "app/AppController.h"
#include "app/audio/GlobalSFX.h"
#include "app/audio/PlayBGM.h"
#include "app/audio/PlayButtonSfx.h"
#include "app/audio/PlayPanelBGM.h"
#include "app/audio/PlaySFX.h"
#include "app/audio/AudioComponentTypes.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRaycaster.h"
#include "support/PointerScript.h"
#include "ui/ViewPanel.h"

#include <span>

using namespace plyfold;
using audio_test::AudioTest;

namespace {

// Setups made here are flat, so they play on the shared effect objects and get a play id. Tests of
// 3D sound turn is3D back on. The other fields keep their defaults, among them a limit of one play
// at a time per key.
PlaySFXSetup Sound(std::string name, std::vector<AudioClipPtr> clips) {
    PlaySFXSetup s;
    s.name = std::move(name);
    s.clips = std::move(clips);
    s.is3D = false;
    return s;
}

// The two clips are built with the fixture object, before SetUp runs. That works because Clip is
// static and uses none of the fixture's members. The short one ends within a 0.6 s step, while the
// long one outlasts the steps of the tests that use it or is looped.
class SoundComponentTest : public AudioTest {
protected:
    // A sound component on a new object, its setups in place before its creation.
    template <class T = PlaySFX>
    T* Make(std::vector<PlaySFXSetup> setups, const std::string& name = "player") {
        auto* go = engine::GameObject::Create(name);
        // Adding a component to an active object would wake it at once, with no setups to read.
        // The object stays inactive until they are assigned, and activating it then wakes the
        // component with its setups in place.
        go->SetActive(false);
        T* c = go->AddComponent<T>();
        c->sfxSetups = std::move(setups);
        go->SetActive(true);
        return c;
    }
    AudioClipPtr shortPop = Clip("pop", 0.5);
    AudioClipPtr longHum = Clip("hum", 4);
};

}  // namespace

// The first setup has no name and is listed as "pop" after its first clip, while the second goes
// by its own name although its clip has one too.
TEST_F(SoundComponentTest, SetupsArePlayedByNameOrByTheirFirstClipsName) {
    auto* c = Make({Sound("", {shortPop}), Sound("chime", {Clip("chime", 1)})});
    EXPECT_EQ(c->sfxNameToIndexList, (std::vector<std::string>{"pop", "chime"}));
    c->Play("pop");
    c->Play("chime");
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"pop", "chime"}));
    EXPECT_EQ(c->LastPlayedName, "chime");
    EXPECT_EQ(c->LastPlayedClip()->name(), "chime");

    // An unknown name is passed over in silence unless the second argument is false, which logs an
    // error. The single error counted at the end belongs to that call, so the index outside the
    // setups added none.
    c->Play("nothing");
    EXPECT_FALSE(log.Contains("sfx not found:"));
    c->Play("nothing", false);
    EXPECT_TRUE(log.Contains("sfx not found:nothing", engine::LogLevel::Error));
    c->Play(7);  // outside the setups: nothing, quietly
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
}

// The constraint id replaces the name as the counting key, so both setups count under "dog". With
// one play allowed, the growl is refused while the bark sounds, and accepted once the bark's 0.5 s
// have passed and its count is released.
TEST_F(SoundComponentTest, SetupsSharingAConstraintIdLimitEachOther) {
    auto first = Sound("bark", {shortPop});
    first.constraintId = "dog";
    auto second = Sound("growl", {Clip("growl", 0.5)});
    second.constraintId = "dog";
    auto* c = Make({first, second});
    c->Play("bark");
    c->Play("growl");
    EXPECT_EQ(Sounding(), std::vector<std::string>{"pop"});
    engine().StepFor(0.6);
    c->Play("growl");
    EXPECT_EQ(Sounding(), std::vector<std::string>{"growl"});
}

// The coin clip lasts 0.2 s, so at 1.0 s the play limit no longer holds it back and just the 1.5 s
// cooldown can refuse it. At 1.6 s the cooldown is over and the history grows to 2.
TEST_F(SoundComponentTest, CooldownRefusesPlaysOfTheKeyButNotFollowingThreeDPlays) {
    auto flat = Sound("coin", {Clip("coin", 0.2)});
    flat.cooldown = 1.5f;
    auto follow = Sound("step", {Clip("step", 0.1)});
    follow.is3D = true;
    follow.cooldown = 1.5f;
    // A maxPlay of 0 means no limit, which leaves the cooldown as the one thing that could refuse
    // the second step.
    follow.maxPlay = 0;
    auto* c = Make({flat, follow});
    c->Play("coin");
    engine().StepFor(1.0);
    c->Play("coin");
    EXPECT_EQ(null_->history().size(), 1u);
    engine().StepFor(0.6);
    c->Play("coin");
    EXPECT_EQ(null_->history().size(), 2u);

    c->Play("step");
    c->Play("step");
    // Both steps were played, and no cooldown was started for their key.
    EXPECT_EQ(null_->history().size(), 4u);
    EXPECT_TRUE(manager->IsCoolDownEnded("step"));
    EXPECT_EQ(c->LastPlayedName, "coin");  // the following play was not recorded
}

// Without a limit, the second play stops the first loop and takes its place: two plays in the
// history, one sounding. With a limit of one, the running loop itself fills the limit. The new
// play is refused before anything is stopped, so the old loop goes on.
TEST_F(SoundComponentTest, ReplaceLastStopsThePreviousLoopUnlessTheCapRefusesTheNewPlay) {
    auto uncapped = Sound("engine", {longHum});
    uncapped.loop = true;
    uncapped.replaceLast = true;
    uncapped.maxPlay = 0;
    auto* c = Make({uncapped});
    c->Play(0);
    c->Play(0);
    EXPECT_EQ(Sounding(), std::vector<std::string>{"hum"});
    EXPECT_EQ(null_->history().size(), 2u);

    auto capped = uncapped;
    // A name of its own gives this setup its own count. Under "engine" the loop still running from
    // the first component would have refused even the first play.
    capped.name = "motor";
    capped.maxPlay = 1;
    auto* d = Make({capped}, "other");
    d->Play(0);
    d->Play(0);
    EXPECT_EQ(null_->history().size(), 3u);
    // The two sounding are the engine's loop and the motor's first one.
    EXPECT_EQ(Sounding().size(), 2u);
}

// The clip loops and is 4 s long, so only the 3 s duration can silence it between the checks at
// 2.9 s and 3.1 s. The stop also clears the recorded play id.
TEST_F(SoundComponentTest, DurationStopsALoopAfterThatMuchGameTime) {
    auto s = Sound("alarm", {longHum});
    s.loop = true;
    s.duration = 3;
    auto* c = Make({s});
    c->Play(0);
    engine().StepFor(2.9);
    EXPECT_EQ(Sounding().size(), 1u);
    engine().StepFor(0.2);
    EXPECT_TRUE(Sounding().empty());
    EXPECT_EQ(c->PlayId(), -1);
}

// A 3D sound that follows its object plays on a source attached to that object and not on a shared
// one. It has no play id, so StopLast has nothing to stop, and the loop lasts until the object is
// destroyed and takes the source along.
TEST_F(SoundComponentTest, FollowingThreeDPlaysUseTheObjectsOwnSourceAndGoWithTheComponent) {
    auto s = Sound("purr", {longHum});
    s.is3D = true;
    s.loop = true;
    auto* c = Make({s});
    c->transform().set_position({5, 0, 0});
    c->Play(0);
    auto source = c->GetAudioObject();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->is3D());
    EXPECT_EQ(source->thisT()->position(), glm::vec3(5, 0, 0));
    EXPECT_EQ(c->PlayId(), -1);
    c->StopLast();  // nothing recorded: the loop goes on
    EXPECT_EQ(Sounding().size(), 1u);
    engine::Destroy(c->gameObject());
    // Destroy takes effect with the frame, so the checks have to wait for one.
    Frame();
    EXPECT_TRUE(Sounding().empty());
    EXPECT_TRUE(manager->indiSfxAudioObjects.empty());
}

TEST_F(SoundComponentTest, ThreeDAtAFixedPositionIsRecordedAndStoppable) {
    auto s = Sound("splash", {longHum});
    s.is3D = true;
    // Without following, the play uses a shared object placed at the given position. It therefore
    // gets a play id, which is the index into sfxAudioObjects and lets StopLast find it.
    s.followObject = false;
    auto* c = Make({s});
    c->Play(0, glm::vec3(1, 2, 3));
    ASSERT_GE(c->PlayId(), 0);
    EXPECT_EQ(manager->sfxAudioObjects[static_cast<size_t>(c->PlayId())]->thisT()->position(), glm::vec3(1, 2, 3));
    c->StopLast();
    EXPECT_TRUE(Sounding().empty());
}

TEST_F(SoundComponentTest, StopAndDestroyDelayedStopsThenRemovesTheObject) {
    auto s = Sound("hum", {longHum});
    s.loop = true;
    auto* c = Make({s});
    // The component goes with its object, so the later checks use this Ref and leave c alone. The
    // object is still there at 0.9 s and gone at 1.1 s.
    engine::Ref<engine::GameObject> go(c->gameObject());
    c->Play(0);
    c->StopAndDestroyDelayed(1.0f);
    engine().StepFor(0.9);
    EXPECT_TRUE(go);
    engine().StepFor(0.2);
    EXPECT_FALSE(go);
    EXPECT_TRUE(Sounding().empty());
}

TEST_F(SoundComponentTest, PlayOnEnableAndStopOnDisable) {
    auto s = Sound("hum", {longHum});
    s.loop = true;
    auto* go = engine::GameObject::Create("ambience");
    // Make is not used here because the two switches also have to be set before the object is
    // first activated, as the activation is what starts the sound.
    go->SetActive(false);
    auto* c = go->AddComponent<PlaySFX>();
    c->sfxSetups = {s};
    c->playOnEnable = true;
    c->stopOnDisable = true;
    go->SetActive(true);
    EXPECT_EQ(Sounding().size(), 1u);
    go->SetActive(false);
    EXPECT_TRUE(Sounding().empty());
}

// The music component keeps the indexes of the music objects it plays on, here object 0. Music is
// not counted by the manager, so this list is how the component finds its plays again. Stopping
// must empty it and forget the last play, or a later stop could hit music that took the object
// since.
TEST_F(SoundComponentTest, MusicComponentKeepsItsPlaysAndStopsThem) {
    auto a = Sound("day", {Clip("day", 4)});
    a.loop = true;
    auto* c = Make<PlayBGM>({a});
    c->Play(0);
    EXPECT_EQ(c->playingId, std::vector<int>{0});
    EXPECT_EQ(c->LastPlayedName, "day");
    EXPECT_TRUE(manager->playingClipNames.empty());
    c->StopLast();
    EXPECT_TRUE(Sounding().empty());
    EXPECT_TRUE(c->playingId.empty());
    EXPECT_FALSE(c->lastPlayBGM.has_value());
    c->Play(0);
    c->Stop();
    EXPECT_TRUE(Sounding().empty());
}

// The mixer group decides whether music is an overriding one, and the group's volume parameter is
// what gets faded. Playing starts from silence and reaches 0 dB within 5.1 s. Disabling starts the
// fade out and leaves the stop to the fade's end, since stopping at once would cut the sound while
// still loud.
TEST_F(SoundComponentTest, OverridingMusicFadesItsGroupInAndOutAndStopsAtTheFadesEnd) {
    auto s = Sound("storm", {Clip("storm", 4)});
    s.loop = true;
    s.mixerGroup = manager->OverideBGMMixerGroup();
    EXPECT_TRUE(PlayBGM::IsOverridedBGM(&s));
    EXPECT_EQ(PlayBGM::GetOverridedBGMVolKey(&s), "OverridedBGMVol");
    EXPECT_FALSE(PlayBGM::IsOverridedBGM(nullptr));
    auto* c = Make<PlayBGM>({s});
    c->stopOnDisable = true;
    c->Play(0);
    EXPECT_LT(Param("OverridedBGMVol"), -30.0f);
    engine().StepFor(5.1);
    EXPECT_NEAR(Param("OverridedBGMVol"), 0.0f, 1e-3);
    c->gameObject()->SetActive(false);
    engine().StepFor(4.0);
    // The storm still sounds 4 s after its object was disabled, so the fade and the stop that
    // follows do not need the object to be active. The clip loops, so its own 4 s length does not
    // end it either.
    EXPECT_EQ(Sounding(), std::vector<std::string>{"storm"});
    engine().StepFor(1.1);
    EXPECT_TRUE(Sounding().empty());
}

TEST_F(SoundComponentTest, MusicIsLeftAloneWhenDisabledWhileQuitting) {
    auto s = Sound("theme", {Clip("theme", 4)});
    s.loop = true;
    auto* c = Make<PlayBGM>({s});
    c->stopOnDisable = true;
    c->Play(0);
    AppController::ApplicationQuiting = true;
    c->gameObject()->SetActive(false);
    // The flag is static and so shared by the whole process. It must be cleared before the second
    // disabling, which has to stop the music.
    AppController::ApplicationQuiting = false;
    EXPECT_EQ(Sounding(), std::vector<std::string>{"theme"});
    // The play was not forgotten during the skipped stop: enabling and disabling again, with no
    // new Play, still stops it.
    c->gameObject()->SetActive(true);
    c->gameObject()->SetActive(false);
    EXPECT_TRUE(Sounding().empty());
}

// The handlers are called directly here. A second showing stops the running music before it plays
// again, which gives two plays in the history but one sounding.
TEST_F(SoundComponentTest, PageMusicRestartsWhenShownAndStopsWhenHidden) {
    auto s = Sound("bgm", {Clip("shop", 4)});
    s.loop = true;
    auto* c = Make<PlayPanelBGM>({s});
    c->HandleOnPanelShown();
    c->HandleOnPanelShown();
    EXPECT_EQ(Sounding(), std::vector<std::string>{"shop"});
    EXPECT_EQ(null_->history().size(), 2u);
    c->HandleOnViewPanelHidden();
    EXPECT_TRUE(Sounding().empty());
}

// The finger leaving the button cancels the release sound, so the first sequence is heard as a
// press only, although up and click still arrive. The second sequence has no exit and adds a press
// and a release, making three. Clicks are silent until a click sound is set.
TEST_F(SoundComponentTest, ButtonPlaysItsPressSoundAndNoReleaseWhenTheFingerLeavesIt) {
    auto* go = engine::GameObject::Create("button");
    auto* b = go->AddComponent<PlayButtonSfx>();
    b->releaseSoundIdx = AudioManager::GeneralUISoundsEnum::ButtonRelease;
    b->OnPointerDown();
    b->OnPointerExit();
    b->OnPointerUp();
    b->OnPointerClick();
    ASSERT_EQ(null_->history().size(), 1u);
    EXPECT_EQ(null_->history()[0].sound, "ui_button_press");
    b->OnPointerDown();
    b->OnPointerUp();
    ASSERT_EQ(null_->history().size(), 3u);
    EXPECT_EQ(null_->history()[2].sound, "ui_button_release");
    b->clickSoundClip = Clip("click", 0.1);
    b->OnPointerClick();
    EXPECT_EQ(null_->history().back().sound, "click");
    EXPECT_GE(b->playId, 0);
}

// The global component uses the player on its own object, so both are added, and the setups filled
// in, before activation. PlaySFX answers with the player's current play id, even when the limit
// refuses the play or the name is unknown. An id of 0 or more therefore does not prove that a new
// sound began.
TEST_F(SoundComponentTest, GlobalSoundsAreFoundByNameAndAnswerThePlayersPlayId) {
    auto* go = engine::GameObject::Create("GlobalSFX");
    go->SetActive(false);
    auto* player = go->AddComponent<PlaySFX>();
    player->sfxSetups = {Sound("ding", {Clip("ding", 0.5)})};
    go->AddComponent<GlobalSFX>();
    go->SetActive(true);
    auto* global = GlobalSFX::Instance();
    ASSERT_EQ(global->playSFX.get(), player);
    EXPECT_TRUE(global->Contains("ding"));
    EXPECT_FALSE(global->Contains("dong"));
    int id = global->PlaySFX("ding");
    EXPECT_GE(id, 0);
    EXPECT_EQ(global->PlaySFX("ding"), id);  // refused by the cap: the earlier id
    EXPECT_EQ(global->PlaySFX("dong"), id);
    EXPECT_FALSE(log.Contains("sfx not found"));
    global->StopSfx(id);
    EXPECT_TRUE(Sounding().empty());
}

namespace {

std::vector<std::string> Names(const std::vector<engine::NullAudioBackend::PlayRecord>& history) {
    std::vector<std::string> names;
    for (const auto& r : history) names.push_back(r.sound);
    return names;
}

}  // namespace

// The page's own show and hide, not calls of the handlers, drive its music.
TEST_F(SoundComponentTest, PageMusicFollowsItsPanelsShowsAndHides) {
    auto s = Sound("theme", {Clip("theme", 4)});
    s.loop = true;
    auto* go = engine::GameObject::Create("page");
    go->SetActive(false);
    auto* panel = go->AddComponent<ViewPanel>();
    auto* music = go->AddComponent<PlayPanelBGM>();
    music->sfxSetups = {s};
    // This picks the setup to play by its name.
    music->bgm = "theme";
    go->SetActive(true);
    EXPECT_TRUE(null_->history().empty()) << "a page that has not been shown is silent";

    // Showing the panel reaches the music through the panel's own notification, and so does the
    // second call on a panel that is already shown.
    panel->Show(true, false);
    panel->Show(true, false);
    engine().StepFor(0.1);
    EXPECT_EQ(Sounding(), std::vector<std::string>{"theme"}) << "shown again, it restarts rather than doubles";
    EXPECT_EQ(null_->history().size(), 2u);
    panel->Show(false, false);
    engine().StepFor(0.1);
    EXPECT_TRUE(Sounding().empty());

    // Gone before its page, it is told nothing more.
    engine::DestroyImmediate(music);
    // The panel outlives the music component and still notifies its listeners. The component must
    // have removed its handler when it was destroyed, or this call would run it on a dead object.
    panel->Show(true, false);
    engine().StepFor(0.1);
    EXPECT_TRUE(Sounding().empty());
}

// Through the UI's own pointer handling: a press, then a release over the control or away from it.
TEST_F(SoundComponentTest, ButtonSoundsFollowTheFingerThroughTheUi) {
    // The screen size is global, so it is fixed here to make the pointer positions meaningful and
    // reset at the end for the tests that follow.
    engine::Screen::SetSize(1000, 2000);
    auto* canvas = engine::GameObject::Create("canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::UiRaycaster>();
    engine::GameObject::Create("events")->AddComponent<engine::UiEventSystem>();
    auto* go = engine::GameObject::Create("button");
    go->transform().SetParent(&canvas->transform(), false);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({0, 0});
    rect->set_sizeDelta({200, 100});
    rect->set_anchoredPosition({500, 500});
    go->AddComponent<engine::Image>();
    int clicks = 0;
    go->AddComponent<engine::Button>()->onClick.Add([&] { ++clicks; });
    auto* sounds = go->AddComponent<PlayButtonSfx>();
    sounds->releaseSoundIdx = AudioManager::GeneralUISoundsEnum::ButtonRelease;
    // The click gets a sound different from the release, so the history shows both and their
    // order.
    sounds->clickSoundIdx = AudioManager::GeneralUISoundsEnum::Counting;
    // The layout is computed now, so the button already has its place when the first press looks
    // for what lies under it.
    engine::Canvas::ForceUpdateCanvases();

    // The press lands at (500, 500), where the 200 by 100 button is placed. A release 10 and 5
    // units away is still on it and counts as a click. The one at (900, 1500) is 400 and 1000
    // units away, further than the button is large, so neither release nor click is heard.
    const struct {
        const char* name;
        glm::vec2 releaseAt;
        std::vector<std::string> heard;
        int clicks;
    } cases[] = {
        {"released over it", {510, 505}, {"ui_button_press", "ui_button_release", "ui_counting"}, 1},
        {"dragged off and released away", {900, 1500}, {"ui_button_press"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // History and clicks are cleared for each case, as both cases use the same button and
        // backend.
        null_->ClearHistory();
        clicks = 0;
        testing_support::PointerScript(engine())
            .Press(0.0, 1, {500, 500})
            .Move(0.1, 1, c.releaseAt)
            .Release(0.2, 1, c.releaseAt)
            .Run(2);
        EXPECT_EQ(Names(null_->history()), c.heard);
        EXPECT_EQ(clicks, c.clicks);
    }
    engine::Screen::Reset();
}

TEST_F(SoundComponentTest, ContentNamesASetupsMixerGroupAndALiveCopyKeepsIt) {
    // The parser finds component types by their registered names, so this has to come before the
    // content is parsed.
    AudioComponentTypes::Register();
    const std::string json = R"({"objects":[{"name":"storm","components":[{"type":"plyfold.PlayBGM","fields":{
        "sfxSetups":[{"name":"storm","clips":[],"loop":true,"mixerGroup":"OverridedBGM"},
                     {"name":"breeze","clips":[],"mixerGroup":"NoSuchGroup"},
                     {"name":"plain","clips":[]}]}}]}]})";
    auto storm = engine::ObjectTemplate::Parse(
        "storm", std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
    ASSERT_NE(storm, nullptr);
    engine::GameObject* live = engine::Instantiate(*storm);
    ASSERT_NE(live, nullptr);
    // This copy is made from the live object and not from the template, so the group has to
    // survive the copying of the component's fields and is not looked up from its name in the
    // content again.
    engine::GameObject* copy = engine::Instantiate(live);
    for (engine::GameObject* object : {live, copy}) {
        auto* music = object->GetComponent<PlayBGM>();
        ASSERT_NE(music, nullptr);
        ASSERT_EQ(music->SfxSetups().size(), 3u);
        EXPECT_EQ(music->GetSetup("storm")->mixerGroup, manager->OverideBGMMixerGroup());
        EXPECT_TRUE(PlayBGM::IsOverridedBGM(music->GetSetup("storm")));
        EXPECT_EQ(music->GetSetup("breeze")->mixerGroup, nullptr) << "an unknown group plays through the default one";
        EXPECT_EQ(music->GetSetup("plain")->mixerGroup, nullptr);
    }
    // An unknown group name is reported as a warning and leaves the group null, without failing
    // the template or the setups after it.
    EXPECT_TRUE(log.Contains("No mixer group NoSuchGroup", engine::LogLevel::Warning));
}
