// Every shipped language can be read: its fonts are installed and draw every character of its
// texts, and each of its texts fits the English text it translates (the same format parameters,
// so a translated text never fails where the English one is formatted). Keys a language lacks
// fall back to English at run time, so a language may lag behind the English texts.
#include "support/BuildPaths.h"

#include "engine/json/JsonParser.h"
#include "engine/json/JsonValue.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using Texts = std::map<std::string, std::string>;

fs::path LocalizationDir() { return fs::path(testing_support::BuildPaths::ContentDir()) / "Localization"; }

engine::json::JsonValue ReadJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return engine::json::JsonParser::Parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

// Merges the texts of all JSON files in one language's folder. A missing folder gives an empty
// map, where iterating it would throw, and the test then reports the language as having no texts.
// Files without both arrays are skipped.
Texts LanguageTexts(const std::string& code) {
    Texts texts;
    if (!fs::is_directory(LocalizationDir() / code)) return texts;
    for (const auto& entry : fs::directory_iterator(LocalizationDir() / code)) {
        if (entry.path().extension() != ".json") continue;
        const auto doc = ReadJson(entry.path());
        const auto* keys = doc.Find("keys");
        const auto* values = doc.Find("values");
        if (!keys || !values) continue;
        // Keys and values are parallel arrays, paired by index up to the shorter one. When a key
        // repeats, emplace keeps the text read first.
        for (size_t i = 0; i < std::min(keys->Elements().size(), values->Elements().size()); ++i)
            texts.emplace(std::string(keys->Elements()[i].GetString()), std::string(values->Elements()[i].GetString()));
    }
    return texts;
}

// Collects the format items whole, including any format after the colon, so "{0}" and "{0:N0}"
// count as different. A multiset ignores order but keeps repeats: "{1} of {0}" matches "{0} of
// {1}", while "{0} {0}" does not match "{0}".
std::multiset<std::string> Parameters(const std::string& text) {
    static const std::regex parameter(R"(\{\d+[^}]*\})");
    std::multiset<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), parameter), end; it != end; ++it) found.insert(it->str());
    return found;
}

// The code points of UTF-8 text.
std::set<uint32_t> CodePoints(const std::string& text) {
    std::set<uint32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The first byte gives the sequence length, and the shift below keeps its payload bits.
        // For C3 A9 the length is 2, C3 & 1F is 3, and (3 << 6) | 29 gives E9, all in hex. The
        // input is expected to be well-formed UTF-8.
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        uint32_t point = length == 1 ? c : c & (0x7F >> length);
        // The size check stops a sequence cut off at the end of the text from being read past its
        // end.
        for (int k = 1; k < length && i + static_cast<size_t>(k) < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        points.insert(point);
        i += static_cast<size_t>(length);
    }
    return points;
}

TEST(ShippedLanguages, EachLanguageHasItsFontsAndItsTextsMatchTheEnglishOnes) {
    const auto settings = ReadJson(LocalizationDir() / "LocalizationSettings.json");
    const auto* languages = settings.Find("languages");
    ASSERT_TRUE(languages && languages->Elements().size() >= 2) << "English and a language of another script";
    const Texts english = LanguageTexts("en");
    for (const auto& language : languages->Elements()) {
        const std::string code(language.Find("languageCode")->GetString());
        SCOPED_TRACE(code);
        const Texts texts = LanguageTexts(code);
        ASSERT_FALSE(texts.empty()) << "the language has texts";
        std::set<uint32_t> characters;
        for (const auto& [key, text] : texts) {
            // Looks from the translation to English only: a key English lacks is a failure, while
            // an English key the translation lacks passes. Continuing after a failure lets one run
            // report all such keys.
            const auto source = english.find(key);
            if (source == english.end()) {
                ADD_FAILURE() << key << " has no English text";
                continue;
            }
            EXPECT_EQ(Parameters(text), Parameters(source->second)) << key;
            // A language's name is drawn in that language's own font.
            if (key.rfind("lang_", 0) == 0) continue;
            // Gathering distinct code points first means each font is asked about a character
            // once, however many texts use it.
            for (uint32_t point : CodePoints(text)) characters.insert(point);
        }
        const auto* fonts = language.Find("fontStyleFontLookup");
        ASSERT_TRUE(fonts && !fonts->Members().empty());
        // Each style's font must cover the full character set, since a text may be drawn in any of
        // them.
        for (const auto& member : fonts->Members()) {
            const std::string name(member.value.GetString());
            engine::FontLibrary::Face face = engine::FontLibrary::Instance().Find(name, false);
            ASSERT_NE(face.font, nullptr) << member.Name() << " font " << name << " is installed";
            for (uint32_t point : characters) {
                // Control characters such as line breaks, the space and the no-break space draw
                // nothing, so a font need not have them.
                if (point <= ' ' || point == 0xA0) continue;
                EXPECT_TRUE(face.font->HasCodepoint(point)) << "U+" << std::hex << point;
            }
        }
    }
}

}  // namespace
