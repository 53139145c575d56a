/*
 * Turns folders marked by a bundle.json into asset bundles, a manifest and one pack that holds
 * them all. Build first collects the marked folders and checks their names and dependencies, then
 * packs each folder's files, and last writes the manifest and zips the results into the pack.
 * Problems in the content are thrown as exceptions that name the file or bundle concerned, so a
 * failed build returns no output. Build keeps its results in memory; Write is a separate step that
 * replaces the files on disk.
 */
#include "BundleBuilder.h"

#include "app/bundles/AssetBundleMetadataCollections.h"
#include "data/Extensions.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ZipArchive.h"
#include "engine/codec/Base64.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>

namespace plyfold::tools {
namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> ReadFile(const fs::path& path) {
    // Binary mode keeps line endings as they are. An empty file gives an empty vector, while one
    // that cannot be opened throws.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Lower(std::string s) {
    // Shifts only the letters A to Z, by 32 ('A' is 65, 'a' is 97), and so does not depend on the
    // locale. Bytes of non-ASCII letters pass through unchanged.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return s;
}

// Expects the extension with its dot and in any case, so ".PNG" gives "Sprite". An empty result
// means unknown, which Build reports as an error unless bundle.json names a type.
std::string TypeForExtension(const std::string& ext) {
    static const std::map<std::string, std::string> types{
        {".png", "Sprite"},       {".wav", "AudioClip"},        {".txt", "TextAsset"},    {".bytes", "TextAsset"},
        {".json", "TextAsset"},   {".template", "ObjectTemplate"}, {".scene", "ObjectTemplate"},
        {".glb", "Model"},        {".gltf", "Model"},           {".navmesh", "NavMesh"}};
    auto it = types.find(Lower(ext));
    return it == types.end() ? std::string() : it->second;
}

// "%20" and the like in a URI, as written by tools that save models.
std::string PercentDecode(const std::string& uri) {
    std::string out;
    for (size_t i = 0; i < uri.size(); ++i) {
        // A percent sign without two hex digits after it is copied as it stands, so "50%.png"
        // survives. The bound also stops the look-ahead at the end of the string.
        if (uri[i] == '%' && i + 2 < uri.size() && std::isxdigit(static_cast<unsigned char>(uri[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(uri[i + 2]))) {
            out += static_cast<char>(std::stoi(uri.substr(i + 1, 2), nullptr, 16));
            // Steps over the two digits; the loop's own increment steps over the percent sign.
            // "my%20fox.png" becomes "my fox.png".
            i += 2;
        } else {
            out += uri[i];
        }
    }
    return out;
}

// A .gltf model in a bundle must not need files beside it at run time: every buffer and image it
// names is embedded as a data URI, and those files are not assets of their own. A name that
// leaves the bundle's folder fails the build.
std::vector<uint8_t> EmbedGltfFiles(const fs::path& file, std::set<fs::path>& consumed) {
    // The files taken in are added to consumed, which the caller uses to skip them as assets.
    auto bytes = ReadFile(file);
    rapidjson::Document doc;
    // The length is passed along because the bytes have no terminating zero.
    doc.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (doc.HasParseError() || !doc.IsObject()) throw std::runtime_error(file.string() + ": not a glTF JSON document");
    bool changed = false;
    for (const char* list : {"buffers", "images"}) {
        auto member = doc.FindMember(list);
        if (member == doc.MemberEnd() || !member->value.IsArray()) continue;
        for (auto& entry : member->value.GetArray()) {
            if (!entry.IsObject()) continue;
            auto uri = entry.FindMember("uri");
            if (uri == entry.MemberEnd() || !uri->value.IsString()) continue;
            std::string name = uri->value.GetString();
            if (name.rfind("data:", 0) == 0) continue;
            // Decoded before the checks below, so that they see the same name as the file system:
            // "%2e%2e/a.png" is judged as "../a.png".
            name = PercentDecode(name);
            fs::path rel(name);
            // Names with a leading slash, a backslash or a colon are refused on every platform,
            // which covers drive letters and web addresses. "tex/a.png" passes, "../a.png" fails
            // on its ".." part in the loop below.
            bool safe = !name.empty() && name.front() != '/' && name.find('\\') == std::string::npos && name.find(':') == std::string::npos;
            for (const auto& part : rel) safe = safe && part != "..";
            fs::path beside = file.parent_path() / rel;
            if (!safe || !fs::is_regular_file(beside)) throw std::runtime_error(file.string() + ": names " + name + ", which is not a file beside it");
            std::string mime = "application/octet-stream";
            // Buffers keep the general type. For images a declared mimeType wins, then the
            // extension decides: ".png" gives image/png and anything else image/jpeg.
            if (std::string(list) == "images") {
                auto declared = entry.FindMember("mimeType");
                std::string ext = Lower(rel.extension().string());
                mime = declared != entry.MemberEnd() && declared->value.IsString() ? declared->value.GetString()
                       : ext == ".png"                                             ? "image/png"
                                                                                   : "image/jpeg";
            }
            auto data = ReadFile(beside);
            std::string encoded = "data:" + mime + ";base64," + engine::Base64::Encode(data);
            // Passing the allocator makes the document copy the text, which is needed because
            // encoded goes out of scope before the document is written.
            uri->value.SetString(encoded.c_str(), static_cast<rapidjson::SizeType>(encoded.size()), doc.GetAllocator());
            // Stored in canonical form, so that different spellings of one path compare equal when
            // Build looks its files up.
            consumed.insert(fs::weakly_canonical(beside));
            changed = true;
        }
    }
    // A model that already has everything inside is returned byte for byte, not written out anew.
    if (!changed) return bytes;
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    doc.Accept(writer);
    return std::vector<uint8_t>(out.GetString(), out.GetString() + out.GetSize());
}

// What one bundle.json and its folder say. The name and the dependencies are in lower case so that
// they can be compared directly; the keys of typeOverrides are file names without extension, with
// their case kept.
struct BundleSource {
    std::string name;
    fs::path folder;
    std::vector<std::string> dependencies;
    std::map<std::string, std::string> typeOverrides;
};

BundleSource ReadBundleSource(const fs::path& root, const fs::path& folder) {
    BundleSource b;
    b.folder = folder;
    // "Bundles/Animals/Fox" under the root "Bundles" becomes "animals/fox", with forward slashes
    // on every platform. A bundle.json in the root itself gives ".", which Build refuses.
    b.name = Lower(fs::relative(folder, root).generic_string());
    fs::path marker = folder / "bundle.json";
    auto bytes = ReadFile(marker);
    rapidjson::Document doc;
    doc.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (doc.HasParseError() || !doc.IsObject()) throw std::runtime_error(marker.string() + ": not a JSON object");
    // Both members are optional, but one that is present with the wrong shape is an error and is
    // not ignored.
    if (auto deps = doc.FindMember("dependencies"); deps != doc.MemberEnd()) {
        if (!deps->value.IsArray()) throw std::runtime_error(marker.string() + ": \"dependencies\" must be a list of names");
        for (const auto& d : deps->value.GetArray()) {
            if (!d.IsString()) throw std::runtime_error(marker.string() + ": a dependency must be a name");
            b.dependencies.push_back(Lower(d.GetString()));
        }
    }
    if (auto assets = doc.FindMember("assets"); assets != doc.MemberEnd()) {
        if (!assets->value.IsObject()) throw std::runtime_error(marker.string() + ": \"assets\" must be an object");
        for (const auto& a : assets->value.GetObject()) {
            auto type = a.value.IsObject() ? a.value.FindMember("type") : a.value.MemberEnd();
            if (!a.value.IsObject() || type == a.value.MemberEnd() || !type->value.IsString())
                throw std::runtime_error(marker.string() + ": asset " + a.name.GetString() + " needs a \"type\"");
            b.typeOverrides[a.name.GetString()] = type->value.GetString();
        }
    }
    return b;
}

// Every dependency must already be known to exist, as the walk looks bundles up with at(), which
// would throw an error without a useful message. Build checks that first.
void CheckNoCycles(const std::map<std::string, BundleSource>& bundles) {
    // Depth-first walk; a bundle met again while still on the path closes a loop, which would make
    // an unload wait for a lock its own caller holds.
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::function<void(const std::string&, std::vector<std::string>&)> visit = [&](const std::string& n, std::vector<std::string>& path) {
        // A bundle reached by two routes is no loop: by the second visit it is done, and its
        // dependencies are not walked again.
        if (state[n] == 2) return;
        // Added before the loop test, so the message ends with the repeated name. If a needs c,
        // and c and d need each other, it reads "a -> c -> d -> c", including the way in.
        path.push_back(n);
        if (state[n] == 1) {
            std::string loop;
            for (const auto& p : path) loop += (loop.empty() ? "" : " -> ") + p;
            throw std::runtime_error("bundle dependencies form a loop: " + loop);
        }
        state[n] = 1;
        for (const auto& d : bundles.at(n).dependencies) visit(d, path);
        state[n] = 2;
        path.pop_back();
    };
    for (const auto& [name, b] : bundles) {
        std::vector<std::string> path;
        visit(name, path);
    }
}

}  // namespace

BundleBuilder::Output BundleBuilder::Build(const fs::path& contentFolder, const std::vector<fs::path>& extraBundleFolders) {
    std::vector<fs::path> roots{contentFolder / "Bundles"};
    roots.insert(roots.end(), extraBundleFolders.begin(), extraBundleFolders.end());
    std::map<std::string, BundleSource> sources;
    // A folder of the built-in content outside Bundles that holds a bundle.json is packed as well,
    // named by its place in the content ("Textures/Sticker" gives the bundle "textures/sticker"):
    // the game reads those pictures both ways.
    std::vector<std::pair<fs::path, fs::path>> markers;  // root, bundle.json
    for (const fs::path& root : roots) {
        // A root that does not exist is skipped, so content without a Bundles folder still builds.
        if (!fs::is_directory(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file() && entry.path().filename() == "bundle.json") markers.emplace_back(root, entry.path());
    }
    if (fs::is_directory(contentFolder))
        for (auto it = fs::recursive_directory_iterator(contentFolder); it != fs::recursive_directory_iterator(); ++it) {
            // The Bundles folder at the top was walked above as a root of its own. Entered again
            // here, its bundles would be packed a second time under names that start with
            // "bundles/".
            if (it.depth() == 0 && it->is_directory() && it->path().filename() == "Bundles") {
                it.disable_recursion_pending();
                continue;
            }
            // Depth 0 is the content folder itself, where a bundle.json would have no folder to
            // take its name from.
            if (it.depth() > 0 && it->is_regular_file() && it->path().filename() == "bundle.json")
                markers.emplace_back(contentFolder, it->path());
        }
    for (const auto& [root, marker] : markers) {
        BundleSource b = ReadBundleSource(root, marker.parent_path());
        // "manifest" and "assetbundles" are the names this function gives to the manifest bundle
        // and the pack, so no content may claim them.
        if (b.name.empty() || b.name == "." || b.name == "manifest" || b.name == "assetbundles")
            throw std::runtime_error(marker.string() + ": a bundle needs a folder of its own below Bundles");
        // Copied first, because the next line moves b and its name away.
        std::string name = b.name;
        // Names are compared in lower case, so the folders "Fox" and "fox" collide, as do equal
        // paths under two different roots.
        if (!sources.emplace(name, std::move(b)).second) throw std::runtime_error("two folders give the bundle name " + name);
    }
    // Runs before the loop check, which relies on each name being found.
    for (const auto& [name, b] : sources)
        for (const auto& d : b.dependencies)
            if (!sources.count(d)) throw std::runtime_error("bundle " + name + " depends on the unknown bundle " + d);
    CheckNoCycles(sources);

    Output out;
    std::vector<engine::AssetBundleManifest::Entry> manifestEntries;
    for (const auto& [name, b] : sources) {
        engine::AssetBundleWriter writer(name);
        std::vector<fs::path> files;
        // Looks at the folder's direct files only. A subfolder is packed only if it has a
        // bundle.json, and then as a bundle of its own.
        for (const auto& entry : fs::directory_iterator(b.folder))
            if (entry.is_regular_file() && entry.path().filename() != "bundle.json") files.push_back(entry.path());
        // The order of a directory listing is not specified; sorting gives the same asset order on
        // each build.
        std::sort(files.begin(), files.end());
        std::set<fs::path> consumed;
        std::map<fs::path, std::vector<uint8_t>> embedded;
        // All models are handled before the first asset is packed, because "fox.bin" sorts ahead
        // of "fox.gltf" and would otherwise be treated as an asset before the model could claim
        // it.
        for (const auto& file : files)
            if (Lower(file.extension().string()) == ".gltf") embedded[file] = EmbedGltfFiles(file, consumed);
        std::set<std::string> assetNames;
        for (const auto& file : files) {
            if (consumed.count(fs::weakly_canonical(file))) continue;
            std::string assetName = file.stem().string();
            // Assets are known by their name without extension, so "fox.png" and "fox.wav" cannot
            // share a bundle.
            if (!assetNames.insert(assetName).second) throw std::runtime_error(file.string() + ": a second asset named " + assetName);
            auto over = b.typeOverrides.find(assetName);
            // A type from bundle.json goes before the one from the extension, which also makes
            // files with unknown extensions usable.
            std::string type = over != b.typeOverrides.end() ? over->second : TypeForExtension(file.extension().string());
            if (type.empty()) throw std::runtime_error(file.string() + ": no asset type for this extension (name one in bundle.json)");
            auto packed = embedded.find(file);
            std::vector<uint8_t> bytes = packed != embedded.end() ? std::move(packed->second) : ReadFile(file);
            // Content that the game could not read fails the build, not the player's start-up.
            if (engine::AssetTypes::IsRegistered(type) && !engine::AssetTypes::Load({assetName, type, bytes, name}))
                throw std::runtime_error(file.string() + ": not a readable " + type);
            writer.Add(assetName, type, std::move(bytes));
        }
        // Checked after the files, when the set of names is complete. A type given for a picture
        // that was embedded in a model fails as well, since that picture is no asset.
        for (const auto& [assetName, type] : b.typeOverrides)
            if (!assetNames.count(assetName)) throw std::runtime_error(name + "/bundle.json names the missing asset " + assetName);
        std::vector<uint8_t> bytes = writer.Build();
        // Taken from the writer, not from the final bytes, so the encryption below does not enter
        // into the hash.
        engine::Hash128 hash = writer.ContentHash();
        // The ending of the bundle's name decides: "animals/fox.encrypted" is encrypted. The name
        // is in lower case by now, so a folder ending in ".Encrypted" counts too.
        if (fs::path(name).extension() == ".encrypted") bytes = Extensions::GetEncrypted(bytes);
        // The output files are named by hash, so a second bundle with an equal hash would silently
        // replace the first.
        if (out.folderFiles.count(hash.ToString())) throw std::runtime_error("two bundles have the same content hash: " + name);
        out.folderFiles[hash.ToString()] = std::move(bytes);
        // This entry is the link from a bundle's name to its hash-named file, and it carries the
        // dependencies along.
        manifestEntries.push_back({name, hash, b.dependencies});
        out.bundleNames.push_back(name);
    }

    engine::AssetBundleManifest manifest("AssetBundleManifest", manifestEntries);
    std::string manifestJson = manifest.ToJson();
    engine::AssetBundleWriter manifestBundle("manifest");
    manifestBundle.Add("AssetBundleManifest", "AssetBundleManifest", std::vector<uint8_t>(manifestJson.begin(), manifestJson.end()));
    // Stored under a fixed name, unlike the other bundles, since the manifest is what gives their
    // hashes.
    out.folderFiles["manifest"] = manifestBundle.Build();

    // Every bundle the tags name must be built, or start-up would load nothing for them.
    fs::path tagsFile = contentFolder / "AssetBundleMetadataCollections.json";
    // The tag table is optional; without it no tags are checked.
    if (fs::exists(tagsFile)) {
        auto bytes = ReadFile(tagsFile);
        auto tags = AssetBundleMetadataCollections::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!tags) throw std::runtime_error(tagsFile.string() + ": not a bundle tag table");
        // The lookup uses lower case, so the table may spell "Textures/Sticker" as the folder
        // does.
        for (const auto& [bundle, meta] : tags->metaData)
            if (!sources.count(Lower(bundle))) throw std::runtime_error(tagsFile.string() + ": tags for the unknown bundle " + bundle);
    }

    engine::ZipWriter archive;
    // The manifest is already among these files, so the pack holds all that is needed to find each
    // bundle by name.
    for (const auto& [file, bytes] : out.folderFiles) archive.Add(file, bytes);
    engine::AssetBundleWriter pack("assetbundles");
    pack.Add("AssetBundles", "TextAsset", archive.Finish());
    out.assetPack = pack.Build();
    return out;
}

void BundleBuilder::Write(const Output& output, const fs::path& outFolder) {
    auto writeFile = [](const fs::path& path, const std::vector<uint8_t>& bytes) {
        // Through a temporary file, so that an interrupted build never leaves half a pack that
        // the next build would take for up to date.
        fs::path temp = path;
        // Appended to the whole name, so "manifest" goes through "manifest.tmp" in the same
        // folder, where a rename needs no copying.
        temp += ".tmp";
        {
            // The inner block closes the stream before the rename, as some platforms refuse to
            // rename an open file.
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!out) throw std::runtime_error("cannot write " + temp.string());
        }
        fs::rename(temp, path);
    };
    fs::create_directories(outFolder / "AssetBundles");
    // A changed bundle gets a new file name with its new hash, so without this the files of
    // earlier builds would pile up.
    for (const auto& entry : fs::directory_iterator(outFolder / "AssetBundles")) fs::remove(entry.path());
    for (const auto& [name, bytes] : output.folderFiles) writeFile(outFolder / "AssetBundles" / name, bytes);
    // Written last, so a failure among the single files leaves the previous pack in place.
    writeFile(outFolder / "assetbundles", output.assetPack);
}

}  // namespace plyfold::tools
