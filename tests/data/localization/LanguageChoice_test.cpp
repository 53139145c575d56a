/*
 * Checks how the starting language is picked from the saved choice, the settings and the locale of
 * the device. The pieces are tested in the order the data takes: a POSIX locale name becomes a
 * language and region text, that text is matched against the offered codes to give a position, and
 * SetDefaultLanguage combines both with the saved choice. The manager is a singleton and the
 * locale comes from environment variables, so the tests put guard objects around both. The last
 * test covers a lookup made when no choice has been made at all.
 */
#include "LocalizationContent.h"

#include "engine/core/Log.h"
#include "services/LocaleAPI.h"

#include <gtest/gtest.h>

using namespace localization_testing;
using engine::LogLevel;
using plyfold::LocaleAPI;

namespace {

TEST(LanguageIndex, MatchesTheLocaleExactlyThenAsPartThenByItsLanguage) {
    FreshManager fresh;
    LocalizationManager& manager = LocalizationManager::Instance();
    manager.set_languages(std::vector<std::string>{"en", "zh-tw", "ja"});
    // Take "zh-hk": no code equals or contains it, so it is cut to "zh", which is part of "zh-tw"
    // at position 1. "pt-br" is cut to "pt", fits nothing and ends at 0. The result is a usable
    // position even for an unknown locale, so it cannot tell a match on the first language from no
    // match.
    const std::pair<const char*, int> cases[] = {
        {"ja", 2}, {"zh-tw", 1}, {"zh", 1},     // equal, contained
        {"zh-hk", 1}, {"zh-hant", 1},           // its language, cut to two characters
        {"pt-br", 0}, {"fr", 0}, {"", 0},       // nothing fits: the first language
        {"-", 1},                               // contained in "zh-tw"
        {"JA", 0},                              // codes are matched in the case given
    };
    for (const auto& c : cases) EXPECT_EQ(manager.GetLanguageIndex(c.first), c.second) << c.first;

    // A locale of one character with a "-" has no two characters to cut.
    manager.set_languages(std::vector<std::string>{"en", "ja"});
    EXPECT_EQ(manager.GetLanguageIndex("-"), 0);
    EXPECT_TRUE(manager.HasLanguage("ja"));
    // HasLanguage wants the whole code, unlike GetLanguageIndex, which accepts a part of one.
    EXPECT_FALSE(manager.HasLanguage("j"));
}

TEST(DeviceLocaleText, PosixNamesBecomeLanguageAndRegion) {
    // The underscore becomes a hyphen, and an encoding after "." or a modifier after "@" is
    // dropped. "C" and "POSIX" name no language and give an empty text, also when an encoding
    // follows. Letter case is kept at this stage.
    const std::pair<const char*, const char*> names[] = {
        {"fr_FR.UTF-8", "fr-FR"}, {"de_DE@euro", "de-DE"}, {"ja", "ja"}, {"pt-BR", "pt-BR"},
        {"zh-Hant", "zh-Hant"},   {"C", ""},               {"POSIX", ""}, {"C.UTF-8", ""},
    };
    for (const auto& n : names) EXPECT_EQ(LocaleAPI::FromPosixLocale(n.first), n.second) << n.first;

    // The same table again, this time through the environment. The guard lives for one round, so
    // LANG is put back before the next name is set.
    for (const auto& n : names) {
        DeviceLocale locale{std::string(n.first)};
        EXPECT_EQ(LocaleAPI::getCurrentLocale(), n.second) << n.first;
    }
    DeviceLocale none{std::nullopt};
    EXPECT_EQ(LocaleAPI::getCurrentLocale(), "");
}

// One row of the table below: the languages on offer, what was saved, what the device reports, and
// the outcome.
struct ChoiceCase {
    const char* name;
    // The order matters, since expectedIndex is a position in this list.
    std::vector<std::string> languages;
    std::string defaultLanguage;
    std::string saved;
    // No value means that LANG is unset, which differs from LANG being set to some text.
    std::optional<std::string> deviceLocale;
    int expectedIndex;             // -1: no switch
    const char* expectedLocaleLog;  // the locale as logged; none when it is not read
};

TEST(LanguageChoice, SavedChoiceThenDefaultOrDeviceLocale) {
    // For "saved but no longer offered", "de" is not in the list, so the device decides:
    // ja_JP.UTF-8 is read as "ja-jp", cut to "ja" and found at 1. In the two rows with default
    // "ja" and no matching locale the result is 0, not the default's position 1. With a single
    // language the device is not asked, and a switch needs that language to be the default or the
    // saved one.
    const ChoiceCase cases[] = {
        {"saved and offered", {"en", "ja"}, "en", "ja", "fr_FR.UTF-8", 1, nullptr},
        {"saved but no longer offered", {"en", "ja"}, "en", "de", "ja_JP.UTF-8", 1, "ja-jp"},
        {"nothing saved, upper-case locale", {"en", "ja"}, "en", "", "JA", 1, "ja"},
        {"nothing saved, locale not offered", {"en", "ja"}, "ja", "", "pt-BR", 0, "pt-br"},
        {"region form matches its language", {"en", "fr"}, "en", "", "fr_FR.UTF-8", 1, "fr-fr"},
        {"script form matches its language", {"en", "zh-tw", "ja"}, "en", "", "zh-Hant", 1, "zh-hant"},
        {"no device locale", {"en", "ja"}, "ja", "", std::nullopt, 0, ""},
        {"one language: the default, device unread", {"en"}, "en", "", "ja", 0, nullptr},
        {"one language that is not the default", {"ja"}, "en", "", "ja", -1, nullptr},
        {"one language saved", {"ja"}, "en", "ja", "en", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared first and so destroyed last: the managers are reset once more after the paths
        // and the environment have been restored. It also drops the manager of the previous row.
        FreshManager fresh;
        ContentFolder content;
        DeviceLocale locale{c.deviceLocale};
        engine::LogCapture log;
        std::vector<LanguageSettings> languages;
        for (const auto& code : c.languages) languages.push_back(Language(code));
        content.Settings(languages, c.defaultLanguage);
        // Each language's text is its own code, so looking up "lang" shows which assets were
        // really loaded, not just which position was set.
        for (const auto& code : c.languages) content.Asset(code, "Common", {{"lang", code}});

        // First asked for after the settings and assets are on disk, so the manager cannot have
        // started without them.
        LocalizationManager& manager = LocalizationManager::Instance();
        plyfold::CommonSettingDataCollection saved;
        saved.language = c.saved;
        manager.SetDefaultLanguage(saved);
        EXPECT_EQ(manager.currentLanguageIndex(), c.expectedIndex);
        EXPECT_EQ(manager.localizationHasBeenSet(), c.expectedIndex >= 0);
        if (c.expectedIndex >= 0) {
            EXPECT_EQ(manager.currentLanguage(), c.languages[static_cast<size_t>(c.expectedIndex)]);
            EXPECT_EQ(manager.Get("lang"), c.languages[static_cast<size_t>(c.expectedIndex)]);
        }
        // A null expectation checks that the locale was not even read, by the absence of its log
        // line.
        if (c.expectedLocaleLog)
            EXPECT_TRUE(log.Contains(std::string("getCurrentLocale:") + c.expectedLocaleLog, LogLevel::Info));
        else
            EXPECT_FALSE(log.Contains("getCurrentLocale:"));
    }
}

TEST(LanguageChoice, ALookupBeforeAnyChoiceFallsBackToTheFirstLanguage) {
    // A single language that is not the default is never switched to, yet lookups still answer
    // from the first language's position rather than from no language.
    FreshManager fresh;
    ContentFolder content;
    DeviceLocale locale{std::nullopt};
    content.Settings({Language("ja")}, "en");
    LocalizationManager& manager = LocalizationManager::Instance();
    // No asset was written, so the key itself comes back.
    EXPECT_EQ(manager.Get("lang"), "lang");
    EXPECT_EQ(manager.currentLanguage(), "ja");
    // The lookup moved the position to 0. SetDefaultLanguage alone leaves it at -1 for the same
    // settings, as the table above shows, and the language still does not count as set.
    EXPECT_EQ(manager.currentLanguageIndex(), 0);
    EXPECT_FALSE(manager.localizationHasBeenSet());
}

}  // namespace
