// Builds the content bundles and the install-time asset pack (see BundleBuilder.h).
//   plyfold_bundler --content <content folder> --out <output folder> [--bundles <more bundle folders>]...

#include "BundleBuilder.h"

#include <cstring>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    std::filesystem::path content, out;
    std::vector<std::filesystem::path> extra;
    // Arguments are read in pairs, so a last flag without its value is never looked at, and an
    // unknown flag is skipped along with the word after it. A repeated --content or --out keeps
    // the last value, while --bundles adds up.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--content") == 0) content = argv[i + 1];
        else if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
        else if (std::strcmp(argv[i], "--bundles") == 0) extra.emplace_back(argv[i + 1]);
    }
    if (content.empty() || out.empty()) {
        std::cerr << "usage: plyfold_bundler --content <content folder> --out <output folder> [--bundles <folder>]...\n";
        return 2;
    }
    // Write runs only once Build has returned, so an exception from Build ends in exit code 1
    // before Write is called.
    try {
        auto output = plyfold::tools::BundleBuilder::Build(content, extra);
        plyfold::tools::BundleBuilder::Write(output, out);
        std::cout << "plyfold_bundler: " << output.bundleNames.size() << " bundles, pack " << (out / "assetbundles").string() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "plyfold_bundler: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
