/*
 * Turns a requested font name into an opened face, and a codepoint into a face that can draw it.
 * Names are cut to a lower-case stem, the one key for the file index, the opened fonts and the
 * warnings. Find picks the primary face, and FaceFor takes that result and swaps in a fallback for
 * a character it lacks. Both go through Open, which scans the folders on first need and keeps
 * opened fonts as long as the library lives, so the raw pointers in Face stay valid.
 */
#include "engine/ui/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/ui/Font.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values, which a plain char holds for bytes above 127;
    // hence the cast first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "Fonts/Quicksand-Bold.ttf" -> "quicksand-bold".
std::string Stem(std::string_view name) {
    if (auto slash = name.find_last_of("/\\"); slash != std::string_view::npos) name = name.substr(slash + 1);
    if (auto dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    return Lower(name);
}

// The bold file of a family: "quicksand-medium" -> "quicksand-bold".
std::string BoldStem(const std::string& stem) {
    for (std::string_view weight : {"-regular", "-medium", "-light", "-book"})
        if (stem.size() > weight.size() && stem.compare(stem.size() - weight.size(), weight.size(), weight) == 0)
            return stem.substr(0, stem.size() - weight.size()) + "-bold";
    // A stem with no weight suffix just gains one: "quicksand" -> "quicksand-bold".
    return stem + "-bold";
}

}  // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary()
    : fallbacks_{"notosans-regular", "notosanscjk-regular", "notosansarabic-regular", "notosansthai-regular",
                 "notosansdevanagari-regular"},
      boldFallbacks_{"notosans-bold", "notosanscjk-bold"} {
#ifdef PLYFOLD_FONT_DIRS
    std::string_view dirs = PLYFOLD_FONT_DIRS;
    while (!dirs.empty()) {
        auto sep = dirs.find('|');
        // Empty pieces are skipped, so "a||b" gives the folders "a" and "b".
        if (sep != 0) directories_.emplace_back(dirs.substr(0, sep));
        if (sep == std::string_view::npos) break;
        dirs = dirs.substr(sep + 1);
    }
#endif
}

void FontLibrary::AddSearchDirectory(std::string directory) {
    directories_.push_back(std::move(directory));
    // The next Open of a font not yet opened scans all folders again. Paths already indexed stay,
    // since emplace does not overwrite them.
    indexed_ = false;
}

void FontLibrary::Index() {
    if (indexed_) return;
    indexed_ = true;
    namespace fs = std::filesystem;
    for (const std::string& dir : directories_) {
        std::error_code ec;
        // With the error code a missing or unreadable folder just ends its loop; without it the
        // iterator would throw.
        for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            std::string ext = Lower(it->path().extension().string());
            if (ext != ".ttf" && ext != ".otf" && ext != ".ttc") continue;
            // The first file found for a stem wins, so folders added earlier take precedence over
            // later ones.
            files_.emplace(Lower(it->path().stem().string()), it->path().string());
        }
    }
}

Font* FontLibrary::Open(const std::string& stem) {
    if (auto it = fonts_.find(stem); it != fonts_.end()) return it->second.get();
    Index();
    auto file = files_.find(stem);
    if (file == files_.end()) return nullptr;
    auto font = Font::Load(file->second);
    Font* raw = font.get();
    // Only a font that opened is kept: a failure is looked for again (and logged) next time.
    if (font) fonts_.emplace(stem, std::move(font));
    return raw;
}

FontLibrary::Face FontLibrary::Find(std::string_view name, bool bold) {
    std::string stem = Stem(name.empty() ? kDefaultFont : name);
    // A real bold file needs no thickening, so synthesizeBold is false here; the regular file
    // below passes the wish for bold on to the rasteriser.
    if (bold)
        if (Font* f = Open(BoldStem(stem))) return Face{f, false};
    if (Font* f = Open(stem)) return Face{f, bold};
    if (stem != Stem(kDefaultFont)) {
        if (!missingWarned_[stem]) {
            missingWarned_[stem] = true;
            Log::Warning("[Font] No font named " + std::string(name) + "; the default face stands in");
        }
        // This recurses once at most: the inner call's stem is the default's, so it skips this
        // branch and goes on to the fallbacks.
        return Find(kDefaultFont, bold);
    }
    for (const std::string& f : fallbacks_)
        if (Font* font = Open(f)) return Face{font, bold};
    if (!missingWarned_[stem]) {
        missingWarned_[stem] = true;
        Log::Warning("[Font] No font file found; texts draw nothing");
    }
    return Face{};
}

FontLibrary::Face FontLibrary::FaceFor(const Face& primary, uint32_t codepoint, bool bold) {
    // A Face without a font comes back unchanged, so callers may pass on an empty result of Find.
    if (!primary.font || primary.font->HasCodepoint(codepoint)) return primary;
    // Real bold fallbacks come before any regular one, so a bold character is thickened only when
    // no bold fallback has it.
    if (bold)
        for (const std::string& f : boldFallbacks_)
            if (Font* font = Open(f); font && font->HasCodepoint(codepoint)) return Face{font, false};
    for (const std::string& f : fallbacks_)
        if (Font* font = Open(f); font && font->HasCodepoint(codepoint)) return Face{font, bold};
    return primary;
}

}  // namespace engine
