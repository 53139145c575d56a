// Writes the paint-tool pictures and their table into the content folder:
//
//   plyfold_paintgen --content <repository>/content
#include "paintgen/PaintToolTextureCatalogue.h"
#include "paintgen/PngFile.h"

#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

// Returns 0 on success, 1 when a picture can't be written or an exception is caught, and 2 when no
// content folder is given.
int main(int argc, char** argv) {
    std::filesystem::path content;
    // Arguments are read in pairs of option and value. Unknown pairs are skipped, the last
    // --content wins, and an option without a value ends the loop, so a lone --content leads to
    // the usage text.
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::strcmp(argv[i], "--content") == 0) content = argv[i + 1];
    if (content.empty()) {
        std::cerr << "usage: plyfold_paintgen --content <content folder>\n";
        return 2;
    }
    try {
        using plyfold::paintgen::PaintToolTextureCatalogue;
        // A copy, so that the dirt splats can join it for writing while the shared list, from
        // which the tool table is made, stays without them.
        std::vector<PaintToolTextureCatalogue::Picture> pictures = PaintToolTextureCatalogue::Pictures();
        for (const auto& dirt : PaintToolTextureCatalogue::DirtPictures()) pictures.push_back(dirt);
        for (const auto& picture : pictures) {
            const auto file = content / (picture.resourcePath() + ".png");
            // An existing folder is no error, and a failure throws to the handler below. The
            // bundle.json files written later rely on the folders made here.
            std::filesystem::create_directories(file.parent_path());
            if (!plyfold::paintgen::PngFile::Write(file, picture.size, picture.size, picture.draw(picture.size))) {
                std::cerr << "plyfold_paintgen: cannot write " << file.string() << "\n";
                return 1;
            }
        }
        // The tool pictures are also a bundle each ("textures/sticker", "textures/paperpattern"):
        // the tool box and the reward icons ask the bundles for them.
        for (const auto& picture : PaintToolTextureCatalogue::Pictures())
            std::ofstream(content / "Textures" / picture.kind / "bundle.json", std::ios::binary) << "{}\n";
        const auto table = content / "GameData" / "PaintToolConfig" / "PaintToolConfigAsset.json";
        std::filesystem::create_directories(table.parent_path());
        std::ofstream(table, std::ios::binary) << PaintToolTextureCatalogue::ToolTableJson();
        // The close-up framings are read from the bundle "iconrendersettings", one typed asset each.
        std::string framings = "{\"assets\": {";
        for (const std::string& id : PaintToolTextureCatalogue::IconRenderIds()) {
            const auto file = content / "IconRenderSettings" / (id + ".json");
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << PaintToolTextureCatalogue::IconRenderSettingsJson(id);
            // The text ends in an opening brace only before the first id, so "bear" gets no comma
            // in front and the later ones do.
            if (framings.back() != '{') framings += ",";
            framings += "\n  \"" + id + "\": {\"type\": \"PlyfoldCustomizationIconRenderSettings\"}";
        }
        // Written after the loop, which has made the folder and gathered the ids; the two braces
        // close "assets" and the outer object.
        std::ofstream(content / "IconRenderSettings" / "bundle.json", std::ios::binary) << framings << "\n}}\n";
        // Counts the dirt splats too: 8 tool pictures and 3 splats make 11.
        std::cout << "plyfold_paintgen: " << pictures.size() << " pictures under "
                  << content.string() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "plyfold_paintgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
