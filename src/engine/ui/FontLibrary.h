#pragma once

#include "engine/ui/GlyphAtlas.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

// The game's fonts, found by name among the font files of the search folders (the build sets
// them: the Debian font packages' folders on the desktop; a phone build sets its own). A name is
// a file name without its extension ("Quicksand-Bold"); a content path to it ("Fonts/Quicksand-
// Bold") means the same. Characters the chosen face lacks come from the fallback faces (Noto),
// which cover the scripts the localisation lists. All texts share one glyph atlas.
class FontLibrary {
public:
    // A face to draw with, and whether bold must be synthesised (no bold file exists).
    struct Face {
        Font* font = nullptr;
        bool synthesizeBold = false;
    };

    static FontLibrary& Instance();

    // The rounded face the game's texts use when they name none.
    static constexpr std::string_view kDefaultFont = "Quicksand-Medium";

    void AddSearchDirectory(std::string directory);
    // The face by name (empty: the default), in bold when asked; no font: nullptr in Face.font
    // (after one warning per name).
    Face Find(std::string_view name, bool bold);
    // The face that draws `codepoint`: `primary` when it has it, else the first fallback that
    // does, else `primary` (which draws its missing-glyph box).
    Face FaceFor(const Face& primary, uint32_t codepoint, bool bold);
    GlyphAtlas& atlas() { return atlas_; }

private:
    FontLibrary();
    void Index();
    Font* Open(const std::string& stem);

    std::vector<std::string> directories_;
    bool indexed_ = false;
    std::map<std::string, std::string> files_;  // lower-case stem -> path
    std::map<std::string, std::unique_ptr<Font>> fonts_;  // by lower-case stem
    std::map<std::string, bool> missingWarned_;
    std::vector<std::string> fallbacks_;
    std::vector<std::string> boldFallbacks_;
    GlyphAtlas atlas_;
};

}  // namespace engine
