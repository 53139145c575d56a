/*
 * Checks the localisation manager as a whole: loading a language's texts, looking them up,
 * formatting them, choosing fonts and telling subscribers about a switch. A test writes settings
 * and assets first and then touches the manager, whose first lookup picks a language if none was
 * set. Texts come from the content folder, then from the language's bundle, and the first text
 * found for a key wins. Ordinary gaps, such as an unknown key or language, give a fallback and
 * perhaps a log line, while a format that does not fit its parameters throws.
 */
#include "support/BuildPaths.h"
#include "LocalizationContent.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace localization_testing;
using engine::LogLevel;

namespace {

class LocalizationManagerTest : public ::testing::Test {
protected:
    // Fetches the instance at each call instead of keeping it as a member, so that it is not
    // created before the test has written its content.
    LocalizationManager& Manager() { return LocalizationManager::Instance(); }

    // Must stay the first member: members are destroyed in reverse order, so the managers are
    // reset after the log capture, the environment and the paths are gone.
    FreshManager fresh;
    ContentFolder content;
    DeviceLocale locale{std::nullopt};
    engine::LogCapture log;
};

TEST_F(LocalizationManagerTest, LooksUpKeysAndGivesTheKeyItselfForAKeyWithoutText) {
    content.Settings({Language("en")});
    content.Asset("en", "Common", {{"btn_ok", "OK"}, {"empty_text", ""}});

    // The first lookup chooses the language itself.
    EXPECT_EQ(LocalizationManager::Localize("btn_ok"), "OK");
    EXPECT_TRUE(Manager().localizationHasBeenSet());
    EXPECT_EQ(Manager().currentLanguage(), "en");
    EXPECT_EQ(LocalizationManager::Localize("msg_missing"), "msg_missing");
    EXPECT_EQ(LocalizationManager::Localize(""), "");
    // A key whose text is empty gives the empty text and not the key, so an entry can be left
    // blank on purpose.
    EXPECT_EQ(LocalizationManager::Localize("empty_text"), "");
    EXPECT_TRUE(Manager().ContainsKey("btn_ok"));
    EXPECT_FALSE(Manager().ContainsKey("msg_missing"));
    EXPECT_FALSE(Manager().ContainsKey(""));
    ASSERT_TRUE(Manager().GetSubDictionary("Common"));
    // Sub-dictionaries go by asset name, and the entry with the empty text counts too.
    EXPECT_EQ(Manager().GetSubDictionary("Common")->Count(), 2u);
    EXPECT_FALSE(Manager().GetSubDictionary("Other"));
}

TEST_F(LocalizationManagerTest, TheFirstTextOfAKeyWinsAcrossAssetsAndTheRepeatIsLogged) {
    content.Settings({Language("en")});
    // Assets of a folder come in the order of their names.
    content.Asset("en", "B_Later", {{"title", "later"}, {"only_b", "b"}});
    // Written second, yet it wins because "A_Earlier" sorts before "B_Later".
    content.Asset("en", "A_Earlier", {{"title", "earlier"}});
    Manager().SetLanguage("en");
    EXPECT_EQ(Manager().Get("title"), "earlier");
    // The repeated key costs just that one entry; the rest of the later asset is still taken,
    // unlike a repeat inside a single asset.
    EXPECT_EQ(Manager().Get("only_b"), "b");
    EXPECT_EQ(log.Count("Duplicate localization key: title", LogLevel::Error), 1u);
}

TEST_F(LocalizationManagerTest, TheLanguageBundleAddsTextsAfterTheBuiltInOnesAndIsClosedAgain) {
    content.Settings({Language("en")});
    content.Asset("en", "Common", {{"title", "from resources"}});
    engine::AssetBundleWriter bundle("localization/en");
    const std::string texts = R"({"keys":["title","msg_bundle_only"],"values":["from the bundle","delivered"]})";
    // The type name marks this entry as a localisation asset; its data is the same JSON that an
    // asset file holds.
    bundle.Add("Delivered", plyfold::LocalizationAsset::TypeName, std::vector<uint8_t>(texts.begin(), texts.end()));
    // An entry of another type in the same bundle, which must be passed over without disturbing
    // the load.
    bundle.Add("Readme", "TextAsset", {'h', 'i'});
    const auto bytes = bundle.Build();
    // The bundle's name is also its path below the bundle folder, so the folder "localization" has
    // to exist before the file "en" is written.
    std::filesystem::create_directories(content.BundleFolder() / "localization");
    std::ofstream(content.BundleFolder() / "localization" / "en", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    Manager().SetLanguage("en");
    EXPECT_EQ(Manager().Get("title"), "from resources");
    EXPECT_EQ(Manager().Get("msg_bundle_only"), "delivered");
    // "title" is in both places. The built-in text is kept and the repeat from the bundle is
    // logged once, so a bundle can add texts but not replace built-in ones.
    EXPECT_EQ(log.Count("Duplicate localization key: title", LogLevel::Error), 1u);
    ASSERT_TRUE(Manager().GetSubDictionary("Delivered"));
    // The texts have been copied out by now: "msg_bundle_only" still answers although the bundle
    // is no longer loaded.
    EXPECT_FALSE(plyfold::AssetBundleManager::Instance().IsAssetBundleLoaded("Localization/en"));
}

TEST_F(LocalizationManagerTest, FormatsParametersAndRaisesOnAFormatThatDoesNotFit) {
    content.Settings({Language("en")});
    content.Asset("en", "Common",
                  {{"msg_pair", "{0} and {1}"}, {"coin", "Coins"}, {"msg_count", "{0:N0} left"}, {"msg_broken", "{0"}});
    Manager().SetLanguage("en");

    // Parameter keys are localised; one without text goes in as itself.
    EXPECT_EQ(LocalizationManager::Localize("msg_pair", {"coin", "gem"}), "Coins and gem");
    const std::vector<engine::FormatArg> count{1234};
    // A number passed as a FormatArg is not looked up as a key. N0 groups the thousands and shows
    // no decimals, so 1234 becomes "1,234".
    EXPECT_EQ(Manager().Format("msg_count", count), "1,234 left");
    // A key without text is its own format text.
    EXPECT_EQ(LocalizationManager::Localize("{0}!", {"coin"}), "Coins!");

    // Three misfits: {1} has no parameter, a brace is never closed, and there are no parameters at
    // all. They throw instead of falling back to the key, so callers have to pass as many
    // parameters as the text uses.
    EXPECT_THROW(LocalizationManager::Localize("msg_pair", {"coin"}), engine::FormatException);
    EXPECT_THROW(LocalizationManager::Localize("msg_broken", {"coin"}), engine::FormatException);
    EXPECT_THROW(Manager().Format("msg_pair", {}), engine::FormatException);
}

TEST_F(LocalizationManagerTest, ReplacesTheNewlineSymbolWhenTheSettingsAskForIt) {
    LocalizationSettings settings;
    settings.languages = {Language("en")};
    settings.replaceNewlineSymbol = true;
    settings.newlineSymbol = u'\u00b6';  // pilcrow, two bytes in UTF-8
    content.Settings(settings);
    content.Asset("en", "Common", {{"two_lines", "first\u00b6second\u00b6"}});
    // Both symbols are replaced, also the one at the very end. The setting holds a single UTF-16
    // unit but the text is UTF-8, so the two bytes have to be found and removed together.
    EXPECT_EQ(LocalizationManager::Localize("two_lines"), "first\nsecond\n");
}

// A text not translated yet shows in the first language, never as its key; a key no language
// has a text for still shows as itself.
TEST_F(LocalizationManagerTest, ALanguageWithoutAssetsShowsTheFirstLanguagesTexts) {
    content.Settings({Language("en"), Language("ja")});
    content.Asset("en", "Common", {{"btn_ok", "OK"}});
    Manager().SetLanguage(1);
    EXPECT_EQ(Manager().currentLanguage(), "ja");
    // "ja" is the current language but has no assets, so the text comes from the language at
    // position 0.
    EXPECT_EQ(Manager().Get("btn_ok"), "OK");
    EXPECT_EQ(Manager().Get("nowhere"), "nowhere");
    // Positions and codes not listed change nothing.
    Manager().SetLanguage(2);
    Manager().SetLanguage(-1);
    Manager().SetLanguage("de");
    // Positions 0 and 1 exist, so 2 lies just past the end. The three calls are ignored without an
    // exception, and the earlier choice stands.
    EXPECT_EQ(Manager().currentLanguage(), "ja");
    EXPECT_EQ(Manager().currentLanguageIndex(), 1);
}

TEST_F(LocalizationManagerTest, WithoutLanguagesLookupsGiveNothingAndSayWhy) {
    // Missing settings: the list stays none.
    EXPECT_EQ(LocalizationManager::Localize("btn_ok"), "");
    // No value means that no settings were read, which is distinct from the empty list in the next
    // test.
    EXPECT_FALSE(Manager().languages().has_value());
    EXPECT_TRUE(log.Contains("No localization data present", LogLevel::Warning));
    EXPECT_FALSE(Manager().ContainsKey("btn_ok"));
    // ContainsKey reports the missing data as an error, while the lookup above gives a warning
    // with the same words.
    EXPECT_TRUE(log.Contains("No localization data present", LogLevel::Error));
    EXPECT_EQ(Manager().GetLocalFont(0, engine::FontStyle::Normal), "");
    // A font name can be empty, but there is no such neutral answer for a spacing, so this one
    // throws. Callers must have a language before asking.
    EXPECT_THROW(Manager().LineSpacing(), engine::ArgumentOutOfRangeException);
}

TEST_F(LocalizationManagerTest, AnEmptyLanguageListIsTreatedLikeNoLanguages) {
    // The spelled-out vector type selects the overload that takes languages; bare braces could
    // also stand for a LocalizationSettings.
    content.Settings(std::vector<LanguageSettings>{});
    ASSERT_TRUE(Manager().languages().has_value());
    EXPECT_EQ(LocalizationManager::Localize("btn_ok"), "");
    EXPECT_TRUE(log.Contains("No localization data present", LogLevel::Warning));
    // Even after a lookup the position stays at -1, because there is no first language to fall
    // back to.
    EXPECT_EQ(Manager().currentLanguageIndex(), -1);
}

TEST_F(LocalizationManagerTest, FontsAndLineSpacingPerLanguage) {
    LanguageSettings ja = Language("ja");
    ja.lineSpacings = 1.25f;
    // Offers just an italic font, so any other style has to fall back to it.
    LanguageSettings single;
    single.languageCode = "ko";
    single.fontStyleFontLookup.Set(engine::FontStyle::Italic, "ko-Italic");
    // Has no fonts at all, which leaves nothing to fall back to and gives an empty name.
    LanguageSettings none;
    none.languageCode = "th";
    content.Settings({Language("en"), ja, single, none});
    Manager().SetLanguage("ja");

    // The fallback goes from the style asked for to the language's first font and then to an empty
    // name. "ja" has Normal and Bold, so Italic gives "ja-Regular". Valid positions are 0 to 3; 4
    // and -1 give an empty name as well.
    EXPECT_EQ(Manager().GetLocalFont(1, engine::FontStyle::Bold), "ja-Bold");
    EXPECT_EQ(Manager().GetLocalFont(1, engine::FontStyle::Italic), "ja-Regular");  // the first font
    EXPECT_EQ(Manager().GetLocalFont(2, engine::FontStyle::Bold), "ko-Italic");
    EXPECT_EQ(Manager().GetLocalFont(3, engine::FontStyle::Normal), "");
    EXPECT_EQ(Manager().GetLocalFont(4, engine::FontStyle::Normal), "");
    EXPECT_EQ(Manager().GetLocalFont(-1, engine::FontStyle::Normal), "");
    // Takes no position: it answers for the current language, set to "ja" above, whose spacing
    // differs from the 1 that Language() fills in.
    EXPECT_FLOAT_EQ(Manager().LineSpacing(), 1.25f);
    ASSERT_NE(Manager().LanguageSettings(), nullptr);
    EXPECT_EQ(Manager().LanguageSettings()->languageCode, "ja");
    // An unknown position gives a null pointer here, so callers must test it.
    EXPECT_EQ(Manager().GetLanguageSettings(4), nullptr);
}

TEST_F(LocalizationManagerTest, AFailingSubscriberNeitherStopsTheSwitchNorTheOtherSubscribers) {
    content.Settings({Language("en"), Language("ja")});
    content.Asset("ja", "Common", {{"btn_ok", "ja-OK"}});
    std::vector<std::string> told;
    Manager().onLocalize.Add([&] { told.push_back("first"); });
    Manager().onLocalize.Add([&] {
        told.push_back("failing");
        throw std::runtime_error("text gone");
    });
    // The lookup inside the subscriber already gives the Japanese text, so the new texts have to
    // be loaded before anyone is told.
    Manager().onLocalize.Add([&] { told.push_back("last:" + Manager().Get("btn_ok")); });

    EXPECT_NO_THROW(Manager().SetLanguage(1));
    // Subscribers run in the order they were added, and the exception in the middle one does not
    // cost the last one its turn.
    EXPECT_EQ(told, (std::vector<std::string>{"first", "failing", "last:ja-OK"}));
    EXPECT_EQ(Manager().currentLanguage(), "ja");
    EXPECT_TRUE(Manager().localizationHasBeenSet());
    EXPECT_TRUE(log.Contains("OnLocalize", LogLevel::Info));
    // The exception does not reach the caller of SetLanguage; its message in the error log is the
    // trace it leaves.
    EXPECT_TRUE(log.Contains("text gone", LogLevel::Error));
}

// One duration with the expected text; countdown selects the clock form for spans below an hour.
struct DurationCase {
    engine::TimeSpan span;
    bool countdown;
    const char* expected;
};

TEST_F(LocalizationManagerTest, DurationTexts) {
    content.Settings({Language("en")});
    // The texts for one and for several are separate keys, so a translation can word them
    // differently.
    content.Asset("en", "Time",
                  {{"day_format", "{0}d"},
                   {"one_hour", "{0} hour"},
                   {"hours_format", "{0} hours"},
                   {"one_min", "{0} min"},
                   {"mins_format", "{0} mins"},
                   {"seconds_format", "{0}s"}});
    // From a day on, just the whole days show: 3 days 23:59:59 gives "3d". From an hour on, hours
    // and minutes show and seconds are dropped: 2:00:10 gives "2 hours". Below an hour a countdown
    // shows minutes and seconds, so 4 minutes 5 seconds is "04:05"; otherwise whole minutes show,
    // and 1:40 gives "1 min". Plain seconds appear below one minute. Nothing is rounded up.
    const DurationCase cases[] = {
        {engine::TimeSpan(1, 5, 0, 0), false, "1d"},
        {engine::TimeSpan(3, 23, 59, 59), true, "3d"},
        {engine::TimeSpan(1, 0, 0), false, "1 hour"},
        {engine::TimeSpan(1, 30, 0), false, "1 hour 30 mins"},
        {engine::TimeSpan(1, 30, 0), true, "1 hour 30 mins"},
        {engine::TimeSpan(2, 1, 0), false, "2 hours 1 min"},
        {engine::TimeSpan(2, 0, 10), false, "2 hours"},
        {engine::TimeSpan(1, 0, 30), false, "1 hours"},  // over an hour, no minutes: the hours text
        {engine::TimeSpan(23, 59, 59), false, "23 hours 59 mins"},
        {engine::TimeSpan(0, 0, 59), false, "59s"},
        {engine::TimeSpan(0, 0, 59), true, "00:59"},
        {engine::TimeSpan(0, 4, 5), true, "04:05"},
        {engine::TimeSpan(0, 59, 59), true, "59:59"},
        {engine::TimeSpan(0, 1, 40), false, "1 min"},
        {engine::TimeSpan(0, 5, 59), false, "5 mins"},
        {engine::TimeSpan::Zero, false, "0s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocalizationManager::LocalizeTimeSpan(c.span, c.countdown), c.expected)
            << c.span.ToString() << (c.countdown ? " countdown" : "");
    }
}

// Runs against the content delivered with the build, not content written by the test, so removing
// a listed key from that content fails here.
TEST(LocalizationSampleContent, HoldsTheTextsOfTheApplicationShellAndTheDataLayer) {
    FreshManager fresh;
    ContentFolder folders;  // for an empty data folder
    DeviceLocale locale{std::nullopt};
    engine::LogCapture log;
    // Replaces the content path that folders has just set. The data path still points to its empty
    // folder, so no bundle can supply a missing text, and the destructor of folders restores both
    // old paths.
    engine::Platform::SetContentPath(testing_support::BuildPaths::ContentDir());
    LocalizationManager& manager = LocalizationManager::Instance();
    ASSERT_TRUE(manager.languages().has_value());
    ASSERT_FALSE(manager.languages()->empty());
    // A language without any font would get an empty font name, so the delivered settings must
    // name at least one for each language.
    for (const auto& language : manager.settings()->languages)
        EXPECT_FALSE(language.fontStyleFontLookup.empty()) << language.languageCode;

    // With no device locale and nothing saved, the result depends on the delivered settings alone
    // and not on the machine.
    manager.SetDefaultLanguage();
    for (const char* key :
         {"msg_assetdelivery_error", "msg_assetdelivery_timeout", "update_app_msg", "msg_decline_tos_confirmation",
          "btn_decline_yes", "btn_decline_no", "day_format", "one_hour", "hours_format", "one_min", "mins_format",
          "seconds_format", "lang_en", "NONE", "NOT_ON_DEVICE", "AUTHENTICATION_FAILED", "FETCH_FAILED",
          "LOAD_FAILED", "CONFLICT_RESOLUTION_FAILED"})
        EXPECT_TRUE(manager.ContainsKey(key)) << key;
    // Looks for the parameter and not the whole sentence, so the wording may change as long as the
    // text still has a place for it.
    EXPECT_NE(LocalizationManager::Localize("msg_assetdelivery_error", {"NetworkError"}).find("NetworkError"),
              std::string::npos);
    // Ties the delivered texts to exact English wording: the language chosen above has to supply
    // "one_hour" and "mins_format" in this form.
    EXPECT_EQ(LocalizationManager::LocalizeTimeSpan(engine::TimeSpan(1, 30, 0), false), "1 hour 30 mins");
    EXPECT_FALSE(log.Contains("", LogLevel::Warning));
}

}  // namespace
