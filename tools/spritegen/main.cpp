// Draws the game's sprites and writes them, their atlases and asset sets as bundle folders:
//
//   plyfold_spritegen --out <bundles folder> [--preview <png>]
//
// The build runs it before the bundle tool, which packs the folders with content/Bundles.
// --preview also writes one sheet of every sprite, for looking at them together.
#include "engine/render/ImageEncoding.h"
#include "spritegen/SpriteBundleWriter.h"
#include "spritegen/SpriteCatalogue.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>

namespace {

// Sprites fill the sheet in catalogue order, ten to a row, each drawn from the top left of a
// 136-pixel cell. One that is larger than its cell is cropped at the right and bottom, so it can't
// spill into its neighbours.
void WritePreview(const std::filesystem::path& file) {
    using plyfold::spritegen::SpriteCatalogue;
    const auto& sprites = SpriteCatalogue::Sprites();
    const int cell = 136, columns = 10;
    // Rounds up so a part-filled last row still gets space: 23 sprites give (23 + 9) / 10 = 3
    // rows.
    const int rows = static_cast<int>((sprites.size() + columns - 1) / columns);
    std::vector<uint8_t> sheet(static_cast<size_t>(cell * columns) * cell * rows * 4, 0);
    for (size_t i = 0; i < sheet.size(); i += 4) sheet[i] = 120, sheet[i + 1] = 170, sheet[i + 2] = 200, sheet[i + 3] = 255;
    for (size_t i = 0; i < sprites.size(); ++i) {
        auto pixels = sprites[i].draw().Render();
        const int ox = static_cast<int>(i % columns) * cell, oy = static_cast<int>(i / columns) * cell;
        for (int y = 0; y < std::min(sprites[i].height, cell); ++y)
            for (int x = 0; x < std::min(sprites[i].width, cell); ++x) {
                // The source row step is the sprite's full width even when the copy is cropped;
                // using the cropped width would skew the picture.
                const uint8_t* s = &pixels[(static_cast<size_t>(y) * sprites[i].width + x) * 4];
                uint8_t* d = &sheet[(static_cast<size_t>(oy + y) * cell * columns + ox + x) * 4];
                const float a = s[3] / 255.0f;
                // Blends by the sprite's alpha over the backdrop: 200 at alpha 128 over 120 comes
                // to 160. The sheet's own alpha is not touched and stays 255.
                for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(s[c] * a + d[c] * (1 - a));
            }
    }
    auto png = engine::ImageEncoding::EncodeToPNG(cell * columns, cell * rows, sheet);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out, preview;
    // Arguments are read as flag and value pairs. An unknown flag is skipped with its value, and a
    // last flag without a value is ignored, so a lone --out ends at the usage text.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
        else if (std::strcmp(argv[i], "--preview") == 0) preview = argv[i + 1];
    }
    if (out.empty() && preview.empty()) {
        std::cerr << "usage: plyfold_spritegen --out <bundles folder> [--preview <png>]\n";
        return 2;
    }
    try {
        if (!out.empty()) {
            auto files = plyfold::spritegen::SpriteBundleWriter::Make();
            plyfold::spritegen::SpriteBundleWriter::Write(files, out);
            std::cout << "plyfold_spritegen: " << plyfold::spritegen::SpriteCatalogue::Sprites().size() << " sprites, " << files.size()
                      << " files under " << out.string() << "\n";
        }
        if (!preview.empty()) WritePreview(preview);
    } catch (const std::exception& e) {
        std::cerr << "plyfold_spritegen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
