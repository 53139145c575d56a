/*
 * Turns the bytes of a glTF file, text or binary, into a Model, and ends in a FormatException for
 * data it refuses. Read first checks the framing and the nesting depth, then lets tinygltf parse
 * with callbacks that share one ParseContext, and hands the parsed document to Conversion.
 * Conversion works in a fixed order, nodes, skins, meshes, animations, because the later stages
 * index into what the earlier ones checked and stored. Images, textures and materials are made on
 * demand while meshes are built, and cached. Problems that leave the model usable become warnings
 * in the context, logged when the conversion is done.
 */
#include "engine/model/GltfReader.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/KeyframeSampler.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/model/GltfLibrary.h"
#include "engine/model/ModelMaterials.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

namespace engine {
namespace {

// Objects and arrays count together: the 64th open bracket is still accepted, the 65th is refused.
constexpr int kMaxJsonDepth = 64;

// Puts the model's name in front of the reason, as in "Model crate: the file is empty". Being
// noreturn, it can end a branch that would otherwise have to return a value.
[[noreturn]] void Fail(const std::string& model, const std::string& what) {
    throw FormatException("Model " + model + ": " + what);
}

// Builds the number byte by byte, lowest first, so neither the alignment of p nor the byte order
// of the machine matters. The bytes 14 00 00 00 (hex) give 20. The caller must have checked that
// four bytes are there.
uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// The JSON chunk of a binary file, after checking the framing: the parser trusts the chunk
// lengths more than it should (a binary chunk reaching past the end is read past the end).
std::span<const uint8_t> CheckGlb(const std::string& model, std::span<const uint8_t> bytes) {
    // Twelve bytes of file header and eight of the first chunk's header; the fixed reads below go
    // up to offset 19 and need no further check.
    if (bytes.size() < 20) Fail(model, "the binary file is shorter than its header");
    uint32_t version = ReadU32(bytes.data() + 4);
    // Held in 64 bits, like the chunk lengths below, so that sums such as 20 + jsonLength cannot
    // wrap round for lengths near 4 GB and slip under the comparison.
    uint64_t length = ReadU32(bytes.data() + 8);
    if (version != 2) Fail(model, "binary glTF version " + std::to_string(version) + " (only 2 is read)");
    // Bytes after the stated length are tolerated; only a file shorter than it claims, or a claim
    // too small for the two headers, is refused.
    if (length > bytes.size() || length < 20) Fail(model, "the binary file's stated length does not match its size");
    uint64_t jsonLength = ReadU32(bytes.data() + 12);
    if (ReadU32(bytes.data() + 16) != 0x4E4F534Au) Fail(model, "the first chunk of the binary file is not JSON");
    if (jsonLength == 0 || 20 + jsonLength > length) Fail(model, "the JSON chunk reaches past the end of the file");
    uint64_t at = 20 + jsonLength;
    // The second chunk is optional. With a JSON chunk of 100 bytes, a stated length of 120 ends
    // there and is complete; 124 leaves only four bytes where a chunk header needs eight, and
    // fails.
    if (at < length) {
        if (at + 8 > length) Fail(model, "a chunk header is cut short");
        uint64_t binLength = ReadU32(bytes.data() + at);
        if (ReadU32(bytes.data() + at + 4) != 0x004E4942u) Fail(model, "the second chunk of the binary file is not BIN");
        if (at + 8 + binLength > length) Fail(model, "the BIN chunk reaches past the end of the file");
        if (binLength < 4 || binLength % 4 != 0) Fail(model, "the BIN chunk's length is not a multiple of four");
    }
    // Only the JSON text, for the depth check; the parser itself is given the whole file later.
    return bytes.subspan(20, static_cast<size_t>(jsonLength));
}

// The parser descends recursively; a deeply nested document would exhaust the stack.
void CheckJsonDepth(const std::string& model, std::span<const uint8_t> json) {
    int depth = 0;
    // Brackets inside strings are text, not nesting, so the scan has to know where strings end. A
    // backslash hides the character after it: in "a\"[" the middle quote does not close the string
    // and the bracket is not counted.
    bool inString = false, escaped = false;
    for (uint8_t c : json) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxJsonDepth) Fail(model, "the JSON is nested more than " + std::to_string(kMaxJsonDepth) + " deep");
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
}

// What the parser's callbacks share: the related-file reader and the encoded bytes of the
// images embedded as data URIs (decoded later, and only when a material uses them).
struct ParseContext {
    std::string model;
    // A null pointer and an empty function both mean that no files can be fetched; users of this
    // field test for both.
    const Model::RelatedFileReader* related = nullptr;
    // With lastBytes, a memory of one file: the path asked for last, as the document wrote it, and
    // what came back.
    std::string lastPath;
    std::optional<std::vector<uint8_t>> lastBytes;
    // Keyed by the image's index in the document; ImageOf looks here when an image has no buffer
    // view.
    std::map<int, std::vector<uint8_t>> embeddedImages;
    // Collected from the callbacks and the conversion alike, and logged together by
    // Conversion::Run.
    std::vector<std::string> warnings;
};

// A path the model may name: relative, without "..", drive letters, schemes or backslashes.
std::optional<std::string> SafeRelative(std::string path) {
    while (path.size() >= 2 && path.compare(0, 2, "./") == 0) path.erase(0, 2);
    // The colon test covers both drive letters ("C:") and schemes ("http:"). An empty path, also
    // one left empty by removing "./", is refused too.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos || path.find(':') != std::string::npos)
        return std::nullopt;
    size_t start = 0;
    // The comparison includes the end of the string so that the empty segment after a trailing
    // slash is seen. For "a/b/" the third round has start and end both at 4 and refuses the path;
    // "a//b" fails in its second round for the same reason.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 || end == start) return std::nullopt;
        start = end + 1;
    }
    return path;
}

// Fetches a file beside the model, keeping the last one, so that asking whether a file exists and
// then reading it calls the reader once. A path that gave nothing is tried again on the next call.
// The returned reference points into the context and changes its content when another path is
// asked for.
const std::optional<std::vector<uint8_t>>& ReadRelated(ParseContext& ctx, const std::string& path) {
    if (path != ctx.lastPath || !ctx.lastBytes) {
        ctx.lastPath = path;
        // Cleared before the lookup, so that a refused or missing file cannot be answered with the
        // bytes of the one before it.
        ctx.lastBytes.reset();
        auto safe = SafeRelative(path);
        if (!safe) {
            ctx.warnings.push_back("refused the path " + path);
        } else if (ctx.related && *ctx.related) {
            ctx.lastBytes = (*ctx.related)(*safe);
        }
    }
    return ctx.lastBytes;
}

bool FsFileExists(const std::string& path, void* user) {
    return ReadRelated(*static_cast<ParseContext*>(user), path).has_value();
}

// Paths are left as they are; ReadRelated does the checking, and the reader resolves them.
std::string FsExpandPath(const std::string& path, void*) { return path; }

// The existence test and this read normally ask for the same path in turn, so the bytes usually
// come from the context's one-file memory.
bool FsReadWholeFile(std::vector<unsigned char>* out, std::string* err, const std::string& path, void* user) {
    const auto& bytes = ReadRelated(*static_cast<ParseContext*>(user), path);
    if (!bytes) {
        if (err) *err += "no file " + path + " beside the model";
        return false;
    }
    out->assign(bytes->begin(), bytes->end());
    return true;
}

// Fills the write slot of the parser's callbacks; loading has no use for it, and a call reports an
// error.
bool FsWriteWholeFile(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
    if (err) *err += "models are not written here";
    return false;
}

// Decoding is most of a textured model's load time, and files often carry images no material
// draws with: the bytes are only kept here. Images inside buffer views are read from their
// (checked) range when used.
bool KeepImage(tinygltf::Image* image, const int index, std::string*, std::string*, int, int, const unsigned char* bytes, int size,
               void* user) {
    // Returns true even when nothing is kept: false would make the parser fail the whole file for
    // one image, whereas an image that cannot be had should cost only its texture.
    if (image->bufferView >= 0 || size <= 0) return true;
    // Copied, because the bytes belong to the parser and the image is decoded only after parsing
    // has ended.
    static_cast<ParseContext*>(user)->embeddedImages[index].assign(bytes, bytes + size);
    return true;
}

// A URI's %XX escapes decoded (as the parser does for buffers); malformed escapes stay as written.
std::string PercentDecoded(const std::string& uri) {
    // Gives 0 to 15 for a hexadecimal digit in either case, and -1 for any other character.
    auto hex = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < uri.size(); ++i) {
        // Both digits must lie inside the string and be valid. "a%20b" becomes "a b", while "100%"
        // and "%zz" stay as they are.
        if (uri[i] == '%' && i + 2 < uri.size() && hex(uri[i + 1]) >= 0 && hex(uri[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hex(uri[i + 1]) * 16 + hex(uri[i + 2])));
            // Steps over the two digits; the loop's own increment then passes the percent sign.
            i += 2;
        } else {
            out.push_back(uri[i]);
        }
    }
    return out;
}

// Extensions without which the file's data cannot be read. A file that needs one is refused by
// its name, also when the parser already failed on what the extension replaces (a compressed
// mesh's accessors have no buffer views).
constexpr const char* kCompressionExtensions[] = {"KHR_draco_mesh_compression", "EXT_meshopt_compression"};

// Called in two situations: with an empty parserError after a successful parse, when only the
// required extensions matter, and with the parser's message after a failed one, when a compression
// extension that is merely used also explains the failure.
void CheckExtensions(const std::string& model, const tinygltf::Model& doc, const std::string& parserError) {
    // KHR_mesh_quantization only allows smaller component types for vertex data, and ReadAccessor
    // converts those anyway, so it is no obstacle.
    for (const auto& ext : doc.extensionsRequired)
        if (ext != "KHR_mesh_quantization") Fail(model, "needs the extension " + ext);
    if (parserError.empty()) return;
    for (const auto& ext : doc.extensionsUsed)
        for (const char* compressed : kCompressionExtensions)
            if (ext == compressed) Fail(model, "uses the extension " + ext + ", which is not read (" + parserError + ")");
}

// Answers nullptr both for a missing key and for a value that is not an object, so callers can
// probe optional extras without testing the type first. The pointer refers into the parsed
// document.
const tinygltf::Value* Member(const tinygltf::Value& object, const std::string& key) {
    if (!object.IsObject() || !object.Has(key)) return nullptr;
    return &object.Get(key);
}

// Turns a parsed document into the model, checking everything the parser leaves unchecked.
class Conversion {
public:
    // Keeps references to the document and the context, which must both outlive the conversion;
    // the name becomes its own copy.
    Conversion(const tinygltf::Model& doc, std::string name, ParseContext& ctx) : doc_(doc), name_(std::move(name)), ctx_(ctx) {}

    // Can be run only once per object, since the result is moved out at the end. The stages must
    // stay in this order: skins walk the node parents, meshes need the roots and the skins, and
    // animations need the complete node paths.
    Model::Contents Run() {
        const std::string& version = doc_.asset.version;
        if (version.empty() || version[0] != '2') Fail("glTF version " + version + " (only 2.x is read)");
        // Parsing has succeeded at this point, so the empty error text limits the check to
        // extensions the file requires.
        CheckExtensions(name_, doc_, {});
        ReadNodes();
        ReadSkins();
        ReadMeshes();
        ReadAnimations();
        // Logged last, so that warnings raised while building images, meshes and clips are
        // included. When a stage throws, they are not logged and the exception alone tells what
        // happened.
        for (const auto& w : ctx_.warnings) Log::Warning("[Model] " + name_ + ": " + w);
        return std::move(out_);
    }

private:
    [[noreturn]] void Fail(const std::string& what) const { engine::Fail(name_, what); }

    // Looks an element up by an index taken from the file, and fails with a message such as
    // "refers to the missing child node 5". The value -1, which the parser uses for "not given",
    // fails as well, so optional links have to be tested before the call.
    template <class T>
    const T& At(const std::vector<T>& list, int index, const char* what) const {
        if (index < 0 || static_cast<size_t>(index) >= list.size())
            Fail(std::string("refers to the missing ") + what + " " + std::to_string(index));
        return list[static_cast<size_t>(index)];
    }

    // --- hierarchy ---------------------------------------------------------------------------

    void ReadNodes() {
        const auto& nodes = doc_.nodes;
        if (nodes.size() > 65536) Fail("has more than 65536 nodes");
        // All nodes are made before any link is set, because a parent may name a child that comes
        // later: node 0 can write the parent of node 7 before the loop gets there. The vector does
        // not grow afterwards, so the references into it hold.
        out_.nodes.resize(nodes.size());
        for (size_t i = 0; i < nodes.size(); ++i) {
            const auto& n = nodes[i];
            auto& out = out_.nodes[i];
            out.name = n.name.empty() ? "node_" + std::to_string(i) : n.name;
            // A "/" would split the name when animations find the node by its path.
            std::replace(out.name.begin(), out.name.end(), '/', '_');
            ReadTransform(n, out, static_cast<int>(i));
            for (int c : n.children) {
                At(nodes, c, "child node");
                auto& child = out_.nodes[static_cast<size_t>(c)];
                // A parent that is already set means the node was listed before, by another node
                // or twice by this one. A node that is its own child is caught here; longer loops
                // are found by the walk below.
                if (child.parent >= 0 || static_cast<size_t>(c) == i) Fail("node " + std::to_string(c) + " has more than one parent");
                child.parent = static_cast<int>(i);
                out.children.push_back(c);
            }
        }
        // Every chain of parents must end at a root within the depth limit (this also refuses loops).
        for (size_t i = 0; i < nodes.size(); ++i) {
            // Counts the steps up to the root, so a root has depth 0. In a loop such as 1, 2, 1
            // the walk never meets a node without a parent, and the count passes the limit and
            // ends it.
            int depth = 0;
            for (int p = out_.nodes[i].parent; p >= 0; p = out_.nodes[static_cast<size_t>(p)].parent)
                if (++depth > GltfReader::kMaxNodeDepth) Fail("nodes nest deeper than " + std::to_string(GltfReader::kMaxNodeDepth) + " or form a loop");
        }
        std::vector<int> roots;
        // The scene the file names, else its first scene, else none. ReadAnimatorExtras makes the
        // same choice and must stay in step with this line.
        int sceneIndex = doc_.defaultScene >= 0 ? doc_.defaultScene : (doc_.scenes.empty() ? -1 : 0);
        if (sceneIndex >= 0) {
            const auto& scene = At(doc_.scenes, sceneIndex, "scene");
            for (int r : scene.nodes) {
                At(nodes, r, "scene node");
                // A root with a parent could be reached twice, by itself and through that parent;
                // the scene walk in ReadMeshes counts on reaching each node once.
                if (out_.nodes[static_cast<size_t>(r)].parent >= 0) Fail("scene node " + std::to_string(r) + " has a parent");
                if (std::find(roots.begin(), roots.end(), r) != roots.end()) Fail("scene lists node " + std::to_string(r) + " twice");
                roots.push_back(r);
            }
        } else {
            // Without any scene, every node that has no parent becomes a root, in file order.
            for (size_t i = 0; i < nodes.size(); ++i)
                if (out_.nodes[i].parent < 0) roots.push_back(static_cast<int>(i));
        }
        out_.roots = std::move(roots);
    }

    // Fills position, rotation and scale from either the matrix or the separate parts. A part the
    // file leaves out keeps the value the node was created with.
    void ReadTransform(const tinygltf::Node& n, Model::Node& out, int index) const {
        auto finite = [&](const std::vector<double>& v) {
            for (double d : v)
                if (!std::isfinite(d)) Fail("node " + std::to_string(index) + " has a transform that is not finite");
        };
        // All four lists are tested before any is used, so that no infinity or NaN gets into the
        // decomposition or the normalizing below.
        finite(n.matrix);
        finite(n.translation);
        finite(n.rotation);
        finite(n.scale);
        // A matrix settles the whole placement: the separate parts are not looked at when one is
        // present.
        if (!n.matrix.empty()) {
            if (n.matrix.size() != 16) Fail("node " + std::to_string(index) + " has a matrix of " + std::to_string(n.matrix.size()) + " numbers");
            glm::mat4 m;
            // Both glTF and glm store matrices column by column, so the numbers are copied in
            // order, without transposing.
            for (int k = 0; k < 16; ++k) glm::value_ptr(m)[k] = static_cast<float>(n.matrix[static_cast<size_t>(k)]);
            glm::vec3 skew;
            glm::vec4 perspective;
            // The decomposition fails for a matrix that flattens space, such as one with a zero
            // scale, as no rotation can be recovered from it. Skew and perspective are computed
            // but not kept, since a node has no place for them.
            if (!glm::decompose(m, out.scale, out.rotation, out.position, skew, perspective))
                Fail("node " + std::to_string(index) + " has a matrix that is no placement");
            out.rotation = glm::normalize(out.rotation);
            return;
        }
        if (!n.translation.empty()) {
            if (n.translation.size() != 3) Fail("node " + std::to_string(index) + " has a translation that is not three numbers");
            out.position = glm::vec3(n.translation[0], n.translation[1], n.translation[2]);
        }
        if (!n.rotation.empty()) {
            if (n.rotation.size() != 4) Fail("node " + std::to_string(index) + " has a rotation that is not four numbers");
            // The file stores x, y, z, w but the constructor takes w first: [0, 0, 0, 1] becomes
            // quat(1, 0, 0, 0), the identity.
            glm::quat q(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]), static_cast<float>(n.rotation[1]),
                        static_cast<float>(n.rotation[2]));
            float len = glm::length(q);
            // A quaternion of almost no length has no direction to normalize; dividing by it would
            // give huge or undefined numbers, so the identity stands in.
            out.rotation = len > 1e-6f ? q / len : glm::quat(1, 0, 0, 0);
        }
        if (!n.scale.empty()) {
            if (n.scale.size() != 3) Fail("node " + std::to_string(index) + " has a scale that is not three numbers");
            out.scale = glm::vec3(n.scale[0], n.scale[1], n.scale[2]);
        }
    }

    // --- buffers and accessors ------------------------------------------------------------------

    std::span<const uint8_t> ViewBytes(int viewIndex) const {
        // Returns the view's bytes as a span into the document's own buffer, valid as long as the
        // document is. The byte stride is not applied here; ReadAccessor does that.
        const auto& view = At(doc_.bufferViews, viewIndex, "buffer view");
        const auto& buffer = At(doc_.buffers, view.buffer, "buffer");
        // For a buffer of 100 bytes, a view at offset 96 with length 8 ends at 104 and is refused.
        // Testing the offset by itself as well covers a sum that wrapped round.
        uint64_t end = static_cast<uint64_t>(view.byteOffset) + view.byteLength;
        if (view.byteOffset > buffer.data.size() || end > buffer.data.size())
            Fail("buffer view " + std::to_string(viewIndex) + " reaches past the end of its buffer");
        return std::span<const uint8_t>(buffer.data.data() + view.byteOffset, view.byteLength);
    }

    // Gives the size in bytes. Calling it also proves the type known, which has to happen before
    // Component, whose default case reads four bytes as a float.
    size_t ComponentSize(int type) const {
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_BYTE:
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return 1;
            case TINYGLTF_COMPONENT_TYPE_SHORT:
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return 2;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return 4;
            default: Fail("an accessor has the unknown component type " + std::to_string(type));
        }
    }

    // Returns 0 for an unknown type, which matches no count that ReadAccessor is asked for and so
    // leads to its refusal.
    static int ComponentCount(int type) {
        switch (type) {
            case TINYGLTF_TYPE_SCALAR: return 1;
            case TINYGLTF_TYPE_VEC2: return 2;
            case TINYGLTF_TYPE_VEC3: return 3;
            case TINYGLTF_TYPE_VEC4: return 4;
            case TINYGLTF_TYPE_MAT2: return 4;
            case TINYGLTF_TYPE_MAT3: return 9;
            case TINYGLTF_TYPE_MAT4: return 16;
            default: return 0;
        }
    }

    // Reads one number of any component type as a double, which holds every 32-bit unsigned
    // integer exactly; a float would lose digits above 16777216, and vertex indices pass through
    // here. The bytes are copied with memcpy because file data need not be aligned for the type.
    static double Component(const uint8_t* p, int type, bool normalized) {
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_BYTE: {
                int8_t v;
                std::memcpy(&v, p, 1);
                // Dividing by 127 maps 127 to 1, but -128 would come out just below -1, so the
                // result is clamped. The 16-bit case does the same with 32767.
                return normalized ? std::max(v / 127.0, -1.0) : v;
            }
            // Normalized, 0 to 255 spreads over 0 to 1; otherwise the integer is passed on as it
            // is.
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return normalized ? p[0] / 255.0 : p[0];
            case TINYGLTF_COMPONENT_TYPE_SHORT: {
                int16_t v;
                std::memcpy(&v, p, 2);
                return normalized ? std::max(v / 32767.0, -1.0) : v;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                uint16_t v;
                std::memcpy(&v, p, 2);
                return normalized ? v / 65535.0 : v;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                uint32_t v;
                std::memcpy(&v, p, 4);
                return v;
            }
            default: {
                float v;
                std::memcpy(&v, p, 4);
                return v;
            }
        }
    }

    // Every element of an accessor as `components` numbers each, with sparse substitutions applied.
    template <class T>
    std::vector<T> ReadAccessor(int index, int components, const std::string& what) const {
        // Works in two passes: the plain elements from the buffer view, then the sparse ones on
        // top. Both go through fill, so they get the same conversion and the same check for finite
        // numbers.
        const auto& a = At(doc_.accessors, index, "accessor");
        std::string label = what + " (accessor " + std::to_string(index) + ")";
        if (ComponentCount(a.type) != components) Fail(label + " does not have " + std::to_string(components) + " components");
        size_t csize = ComponentSize(a.componentType);
        // Some glTF matrices of bytes or shorts have padded columns, which fill, stepping straight
        // from component to component, does not allow for.
        if (components > 4 && a.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) Fail(label + ": matrices must be floats");
        // Tested before the allocation below, so that a tiny file cannot ask for an enormous
        // array.
        if (a.count > GltfReader::kMaxElements) Fail(label + " has more than " + std::to_string(GltfReader::kMaxElements) + " elements");
        size_t elementSize = csize * static_cast<size_t>(components);
        // Starts as zeros, which is what an accessor without a buffer view stands for; sparse
        // elements then replace single ones.
        std::vector<T> out(a.count * static_cast<size_t>(components), T{});
        // Converts the element at the given bytes into slot i of the flat result. With three
        // components, component 1 of element 2 goes to out[7].
        auto fill = [&](const uint8_t* element, size_t i) {
            for (int c = 0; c < components; ++c) {
                double v = Component(element + static_cast<size_t>(c) * csize, a.componentType, a.normalized);
                if (!std::isfinite(v)) Fail(label + " holds a number that is not finite");
                // The cast to an integer T counts on the caller having allowed only unsigned
                // integer accessors, as the index and joint readers do before they call.
                out[i * static_cast<size_t>(components) + static_cast<size_t>(c)] = static_cast<T>(v);
            }
        };
        // The count is tested as well because count - 1 below would wrap round for an empty
        // accessor.
        if (a.bufferView >= 0 && a.count > 0) {
            auto bytes = ViewBytes(a.bufferView);
            size_t stride = doc_.bufferViews[static_cast<size_t>(a.bufferView)].byteStride;
            // A stride of zero means the elements lie back to back.
            if (stride == 0) stride = elementSize;
            if (stride < elementSize) Fail(label + " has a stride smaller than its elements");
            // The end of the last element, without padding after it: offset 4, three elements of
            // 12 bytes and a stride of 16 give 4 + 32 + 12 = 48, so a view of 48 bytes is enough.
            uint64_t last = static_cast<uint64_t>(a.byteOffset) + static_cast<uint64_t>(a.count - 1) * stride + elementSize;
            if (a.byteOffset > bytes.size() || last > bytes.size()) Fail(label + " reaches past the end of its buffer view");
            for (size_t i = 0; i < a.count; ++i) fill(bytes.data() + a.byteOffset + i * stride, i);
        }
        if (a.sparse.isSparse) {
            size_t count = a.sparse.count > 0 ? static_cast<size_t>(a.sparse.count) : 0;
            // A negative count was turned into 0 above and is refused here together with a true
            // zero. More substitutions than elements cannot be right either.
            if (count == 0 || count > a.count) Fail(label + " has an unsound sparse count");
            int indexType = a.sparse.indices.componentType;
            if (indexType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE && indexType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
                indexType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
                Fail(label + " has sparse indices that are not unsigned integers");
            size_t isize = ComponentSize(indexType);
            auto ibytes = ViewBytes(a.sparse.indices.bufferView);
            auto vbytes = ViewBytes(a.sparse.values.bufferView);
            auto ioff = static_cast<uint64_t>(std::max(a.sparse.indices.byteOffset, 0));
            auto voff = static_cast<uint64_t>(std::max(a.sparse.values.byteOffset, 0));
            if (ioff + count * isize > ibytes.size() || voff + count * elementSize > vbytes.size())
                Fail(label + " has sparse data past the end of its buffer views");
            // Sparse indices and values are tightly packed, so the element size is the step here
            // and no stride is read.
            for (size_t k = 0; k < count; ++k) {
                auto target = static_cast<uint64_t>(Component(ibytes.data() + ioff + k * isize, indexType, false));
                // Tested before fill, which writes to the slot it is given without a check of its
                // own.
                if (target >= a.count) Fail(label + " substitutes the missing element " + std::to_string(target));
                fill(vbytes.data() + voff + k * elementSize, static_cast<size_t>(target));
            }
        }
        return out;
    }

    size_t AccessorCount(int index) const { return At(doc_.accessors, index, "accessor").count; }

    // --- images and textures --------------------------------------------------------------------

    // The decoded image, read and decoded at its first use; nullptr (warned about once) when it
    // cannot be had.
    std::shared_ptr<Texture2D> ImageOf(int index) {
        const auto& image = At(doc_.images, index, "image");
        // The entry is made before any work, holding nullptr. Each early return below leaves it
        // that way, so the next request finds it, returns at once and does not warn again.
        auto [known, fresh] = images_.try_emplace(index);
        if (!fresh) return known->second;
        std::string what = "image " + std::to_string(index);
        // Owns the bytes fetched from beside the model. It is declared out here so that the span,
        // which only points at them, is still valid when the image is decoded.
        std::optional<std::vector<uint8_t>> file;
        std::span<const uint8_t> bytes;
        // The sources are tried in this order: a buffer view, bytes kept while parsing, then a
        // separate file.
        if (image.bufferView >= 0) {
            bytes = ViewBytes(image.bufferView);
        } else if (auto e = ctx_.embeddedImages.find(index); e != ctx_.embeddedImages.end()) {
            bytes = e->second;
        } else if (!image.uri.empty()) {
            what += " (" + image.uri + ")";
            // Escapes are decoded before the path is checked, so that "%2e%2e/a.png" is judged as
            // "../a.png" and refused.
            auto path = SafeRelative(PercentDecoded(image.uri));
            if (!path) {
                ctx_.warnings.push_back(what + " lies outside the model's folder");
                return nullptr;
            }
            if (ctx_.related && *ctx_.related) file = (*ctx_.related)(*path);
            if (!file) {
                ctx_.warnings.push_back(what + " is not beside the model");
                return nullptr;
            }
            bytes = *file;
        }
        // With no bytes at all the decoder is not called and the warning below is given. An image
        // without a name is called after the model and its index, such as "crate_image2".
        auto texture = bytes.empty() ? nullptr : Texture2D::Decode(image.name.empty() ? name_ + "_image" + std::to_string(index) : image.name, bytes);
        if (!texture) ctx_.warnings.push_back(what + " is not an image it can read");
        known->second = texture;
        return texture;
    }

    // The settings of one texture use, initialised to what a missing sampler means.
    struct Sampling {
        FilterMode filter = FilterMode::Bilinear;
        TextureWrapMode wrapU = TextureWrapMode::Repeat;
        TextureWrapMode wrapV = TextureWrapMode::Repeat;
        // Supplies the ordering that the map textures_ needs to use a sampling as part of its key.
        auto operator<=>(const Sampling&) const = default;
    };

    // A texture without a sampler repeats both ways (glTF's default).
    Sampling SamplingOf(int samplerIndex) const {
        Sampling out;
        if (samplerIndex < 0) return out;
        const auto& s = At(doc_.samplers, samplerIndex, "sampler");
        // Nearest magnification is tested first and wins, whatever the minification filter says.
        // Combinations that match neither test stay bilinear.
        if (s.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST)
            out.filter = FilterMode::Point;
        else if (s.minFilter == TINYGLTF_TEXTURE_FILTER_LINEAR_MIPMAP_LINEAR)
            out.filter = FilterMode::Trilinear;
        // Any mode other than the two named ones, including an unknown number, repeats.
        auto wrap = [](int mode) {
            return mode == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE     ? TextureWrapMode::Clamp
                   : mode == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? TextureWrapMode::Mirror
                                                                   : TextureWrapMode::Repeat;
        };
        out.wrapU = wrap(s.wrapS);
        out.wrapV = wrap(s.wrapT);
        return out;
    }

    // Sampling settings live on the texture, so one image sampled two ways becomes two textures
    // (the second with a copy of the pixels); textures that sample an image alike share one.
    std::shared_ptr<Texture2D> TextureOf(int textureIndex) {
        const auto& t = At(doc_.textures, textureIndex, "texture");
        if (t.source < 0) return nullptr;
        Sampling sampling = SamplingOf(t.sampler);
        // The key is the image with its sampling, not the texture's own index, so two texture
        // entries that agree in both get the same object. As in ImageOf, the entry starts as
        // nullptr and stays so when the image cannot be had.
        auto [known, fresh] = textures_.try_emplace(std::make_pair(t.source, sampling));
        if (!fresh) return known->second;
        auto image = ImageOf(t.source);
        if (!image) return nullptr;
        std::shared_ptr<Texture2D> texture = image;
        // The first sampling of an image takes the decoded texture itself. A later one needs a
        // copy, as the setters below would otherwise change the first one too: if textures 0 and 1
        // use one image with Repeat and Clamp, texture 1 becomes a copy whose name ends in "_1".
        if (!sampledImages_.insert(t.source).second)
            texture = std::make_shared<Texture2D>(image->name() + "_" + std::to_string(textureIndex), image->width(), image->height(), image->pixels());
        texture->set_filterMode(sampling.filter);
        texture->set_wrapModeU(sampling.wrapU);
        texture->set_wrapModeV(sampling.wrapV);
        // Reached once per distinct image and sampling, so the model's list holds no duplicates
        // and no texture that nothing asked for.
        out_.textures.push_back(texture);
        known->second = texture;
        return texture;
    }

    // --- materials ------------------------------------------------------------------------------

    std::shared_ptr<Material> MaterialOf(int index) {
        // A flag of its own records the lookup; testing the pointer would repeat the lookup for
        // every material if no shader came back.
        if (!shaderLooked_) {
            shader_ = ModelMaterials::PaperShader();
            shaderLooked_ = true;
        }
        // All primitives without a material share one default, made when the first of them is met.
        if (index < 0) {
            if (!defaultMaterial_) {
                ModelMaterials::Description d;
                d.name = name_ + "_default";
                defaultMaterial_ = ModelMaterials::Create(d, shader_);
                out_.materials.push_back(defaultMaterial_);
            }
            return defaultMaterial_;
        }
        const auto& m = At(doc_.materials, index, "material");
        // Found materials are returned as they are, so primitives that name the same index share
        // one object and it enters the model's list once.
        if (auto it = materials_.find(index); it != materials_.end()) return it->second;
        ModelMaterials::Description d;
        d.name = m.name.empty() ? name_ + "_material" + std::to_string(index) : m.name;
        const auto& f = m.pbrMetallicRoughness.baseColorFactor;
        // A factor that does not have four numbers is passed over and the description keeps its
        // own base colour.
        if (f.size() == 4) d.baseColor = Color{static_cast<float>(f[0]), static_cast<float>(f[1]), static_cast<float>(f[2]), static_cast<float>(f[3])};
        if (m.pbrMetallicRoughness.baseColorTexture.index >= 0) d.baseColorTexture = TextureOf(m.pbrMetallicRoughness.baseColorTexture.index);
        // "OPAQUE" and an absent mode both leave the description's initial mode; any other word is
        // an error rather than a silent opaque.
        if (m.alphaMode == "MASK")
            d.alphaMode = ModelMaterials::AlphaMode::Mask;
        else if (m.alphaMode == "BLEND")
            d.alphaMode = ModelMaterials::AlphaMode::Blend;
        else if (!m.alphaMode.empty() && m.alphaMode != "OPAQUE")
            Fail("material " + d.name + " has the unknown alpha mode " + m.alphaMode);
        // 0.5 is glTF's own default cutoff, used when the number is not finite.
        d.alphaCutoff = std::isfinite(m.alphaCutoff) ? static_cast<float>(m.alphaCutoff) : 0.5f;
        d.doubleSided = m.doubleSided;
        auto material = ModelMaterials::Create(d, shader_);
        materials_[index] = material;
        out_.materials.push_back(material);
        return material;
    }

    // The texture coordinate set a primitive of this material samples its base colour with: the
    // paper shader samples the mesh's first channel, so that set is what the first channel holds.
    int UvSetOf(int materialIndex) const {
        // Without a material or a base colour texture nothing decides the set, so the first one is
        // taken.
        if (materialIndex < 0) return 0;
        const auto& texture = At(doc_.materials, materialIndex, "material").pbrMetallicRoughness.baseColorTexture;
        if (texture.index < 0) return 0;
        if (texture.texCoord < 0) Fail("material " + std::to_string(materialIndex) + " names the texture coordinate set " + std::to_string(texture.texCoord));
        return texture.texCoord;
    }

    // --- skins ----------------------------------------------------------------------------------

    void ReadSkins() {
        for (size_t s = 0; s < doc_.skins.size(); ++s) {
            const auto& skin = doc_.skins[s];
            // Filled and appended in file order, so a skin's index in the file is also its index
            // in the model.
            Model::Skin out;
            out.name = skin.name.empty() ? "skin_" + std::to_string(s) : skin.name;
            if (skin.joints.empty()) Fail("skin " + out.name + " has no joints");
            if (skin.joints.size() > static_cast<size_t>(GltfReader::kMaxJoints))
                Fail("skin " + out.name + " has more than " + std::to_string(GltfReader::kMaxJoints) + " joints");
            // Only the check matters here. It covers the direct indexing of out_.nodes below,
            // which has one entry per node of the document.
            for (int j : skin.joints) At(doc_.nodes, j, "joint node");
            out.joints = skin.joints;
            if (skin.skeleton >= 0) {
                // A named skeleton node is taken as the root even if it is not itself among the
                // joints; BuildMesh provides for that case.
                At(doc_.nodes, skin.skeleton, "skeleton node");
                out.rootJoint = skin.skeleton;
            } else {
                // The joint no other joint is above.
                for (int j : skin.joints) {
                    bool under = false;
                    // Climbs from the joint towards the root and stops at the first ancestor that
                    // is a joint of this skin. With joints 4, 5 and 6, where 5 and 6 hang below 4,
                    // only 4 finds none and becomes the root. If several qualify, the first in the
                    // skin's order is taken. The climb ends because ReadNodes has refused loops.
                    for (int p = out_.nodes[static_cast<size_t>(j)].parent; p >= 0 && !under; p = out_.nodes[static_cast<size_t>(p)].parent)
                        under = std::find(skin.joints.begin(), skin.joints.end(), p) != skin.joints.end();
                    if (!under) {
                        out.rootJoint = j;
                        break;
                    }
                }
            }
            // A skin without matrices keeps the identity for each joint.
            std::vector<glm::mat4> bind(skin.joints.size(), glm::mat4(1.0f));
            if (skin.inverseBindMatrices >= 0) {
                // More matrices than joints are accepted, and the surplus is ignored by the copy
                // below.
                if (AccessorCount(skin.inverseBindMatrices) < skin.joints.size())
                    Fail("skin " + out.name + " has fewer inverse bind matrices than joints");
                auto values = ReadAccessor<float>(skin.inverseBindMatrices, 16, "the inverse bind matrices of skin " + out.name);
                // Each joint's sixteen floats start at j * 16 and are already in glm's column
                // order.
                for (size_t j = 0; j < bind.size(); ++j) std::memcpy(glm::value_ptr(bind[j]), values.data() + j * 16, sizeof(glm::mat4));
            }
            // Appended together with the skin, so bindposes_ and out_.skins share their indices;
            // BuildMesh uses one index for both.
            bindposes_.push_back(std::move(bind));
            out_.skins.push_back(std::move(out));
        }
    }

    // --- meshes ---------------------------------------------------------------------------------

    // Only the meshes of the model's scene are built (with their materials and images): nodes
    // outside it are never instantiated. Every node's links are still checked.
    void ReadMeshes() {
        // Covers all nodes, in the scene or not. BuildMesh indexes meshes and skins directly
        // afterwards and depends on these checks.
        for (size_t i = 0; i < doc_.nodes.size(); ++i) {
            const auto& n = doc_.nodes[i];
            if (n.mesh < 0 && n.skin >= 0) Fail("node " + std::to_string(i) + " has a skin but no mesh");
            if (n.mesh >= 0) At(doc_.meshes, n.mesh, "mesh");
            if (n.skin >= 0) At(doc_.skins, n.skin, "skin");
        }
        std::vector<bool> inScene(doc_.nodes.size(), false);
        // Walks down from the roots with a list of nodes still to visit instead of recursion. It
        // ends, and meets each node once, because ReadNodes made sure that nodes have one parent
        // at most and roots are distinct and have none.
        for (std::vector<int> pending = out_.roots; !pending.empty();) {
            auto i = static_cast<size_t>(pending.back());
            pending.pop_back();
            inScene[i] = true;
            pending.insert(pending.end(), out_.nodes[i].children.begin(), out_.nodes[i].children.end());
        }
        // In node order, so that meshes and materials keep the order of the file.
        std::map<std::pair<int, int>, int> made;  // (mesh, skin) -> slot
        for (size_t i = 0; i < doc_.nodes.size(); ++i) {
            const auto& n = doc_.nodes[i];
            if (n.mesh < 0 || !inScene[i]) continue;
            // The skin belongs to the key because bone weights, bind poses and bounds depend on
            // it: one mesh under two skins becomes two slots. Nodes 2 and 5 that both use mesh 0
            // without a skin share one slot.
            auto key = std::make_pair(n.mesh, n.skin);
            auto it = made.find(key);
            if (it == made.end()) {
                // The size before the append is the index the new slot will get, so the map and
                // the list agree.
                it = made.emplace(key, static_cast<int>(out_.meshes.size())).first;
                out_.meshes.push_back(BuildMesh(n.mesh, n.skin));
            }
            out_.nodes[i].mesh = it->second;
        }
    }

    // Vertex data of all primitives of a mesh, one after the other. A stream is either unused or
    // as long as positions; BuildMesh pads it for primitives that lack the attribute.
    struct Streams {
        std::vector<glm::vec3> positions, normals;
        std::vector<glm::vec4> tangents, colors;
        std::array<std::vector<glm::vec2>, Mesh::kMaxUvChannels> uvs;
        std::vector<BoneWeight> weights;
    };

    // Rewrites strips, loops and fans as plain lists of lines or triangles and reports the
    // resulting topology through the last parameter. Lists that are already plain are returned
    // unchanged.
    static std::vector<uint32_t> ToList(const std::vector<uint32_t>& in, int mode, MeshTopology& topology) {
        std::vector<uint32_t> out;
        size_t n = in.size();
        switch (mode) {
            case TINYGLTF_MODE_POINTS: topology = MeshTopology::Points; return in;
            case TINYGLTF_MODE_LINE: topology = MeshTopology::Lines; return in;
            case TINYGLTF_MODE_LINE_LOOP:
            case TINYGLTF_MODE_LINE_STRIP:
                topology = MeshTopology::Lines;
                // Each index starts a line to its successor: 0 1 2 gives 0-1 and 1-2, and a loop
                // adds 2-0 below. Writing the test as i + 1 < n keeps it right for an empty list,
                // where n - 1 would wrap round.
                for (size_t i = 0; i + 1 < n; ++i) out.insert(out.end(), {in[i], in[i + 1]});
                // With only two points the closing line would repeat the first one backwards, so
                // it is left out.
                if (mode == TINYGLTF_MODE_LINE_LOOP && n > 2) out.insert(out.end(), {in[n - 1], in[0]});
                return out;
            case TINYGLTF_MODE_TRIANGLE_STRIP:
                topology = MeshTopology::Triangles;
                // Neighbouring triangles in a strip run in opposite directions, so every second
                // one has its last two indices swapped. The strip 0 1 2 3 becomes 0 1 2 and 1 3 2,
                // which face the same way.
                for (size_t i = 0; i + 2 < n; ++i)
                    if (i % 2 == 0)
                        out.insert(out.end(), {in[i], in[i + 1], in[i + 2]});
                    else
                        out.insert(out.end(), {in[i], in[i + 2], in[i + 1]});
                return out;
            case TINYGLTF_MODE_TRIANGLE_FAN:
                topology = MeshTopology::Triangles;
                // Each pair of outer points forms a triangle with the first index: 0 1 2 3 becomes
                // 1 2 0 and 2 3 0.
                for (size_t i = 1; i + 1 < n; ++i) out.insert(out.end(), {in[i], in[i + 1], in[0]});
                return out;
            default: topology = MeshTopology::Triangles; return in;
        }
    }

    // Joins the primitives of one mesh into a single Mesh, with one submesh and one material per
    // primitive. Both indices must have been checked, which ReadMeshes does. A first pass finds
    // out which streams are needed, a second one reads them, and the rest hands the result to the
    // Mesh.
    Model::MeshSlot BuildMesh(int meshIndex, int skinIndex) {
        const auto& mesh = doc_.meshes[static_cast<size_t>(meshIndex)];
        std::string meshName = mesh.name.empty() ? name_ + "_mesh" + std::to_string(meshIndex) : mesh.name;
        if (mesh.primitives.empty()) Fail("mesh " + meshName + " has no primitives");
        size_t jointCount = skinIndex >= 0 ? out_.skins[static_cast<size_t>(skinIndex)].joints.size() : 0;

        Streams s;
        // A stream is wanted as soon as one primitive has the attribute, because the joined mesh
        // then needs it for every vertex. This has to be known before the first primitive is read,
        // so that earlier ones can be padded as well.
        bool anyNormals = false, anyTangents = false, anyColors = false, anyUv[Mesh::kMaxUvChannels] = {};
        // The attribute each primitive fills a texture coordinate channel from.
        auto uvAttribute = [&](const tinygltf::Primitive& p, int channel) {
            // A material that samples set 2 puts TEXCOORD_2 into channel 0, while channel 1 still
            // comes from TEXCOORD_1.
            return "TEXCOORD_" + std::to_string(channel == 0 ? UvSetOf(p.material) : channel);
        };
        for (const auto& p : mesh.primitives) {
            anyNormals |= p.attributes.count("NORMAL") > 0;
            anyTangents |= p.attributes.count("TANGENT") > 0;
            anyColors |= p.attributes.count("COLOR_0") > 0;
            for (int c = 0; c < Mesh::kMaxUvChannels; ++c) anyUv[c] |= p.attributes.count(uvAttribute(p, c)) > 0;
        }

        // The index list of one primitive, held back until the vertices have been handed over.
        struct Run {
            std::vector<uint32_t> indices;
            MeshTopology topology;
        };
        std::vector<Run> runs;
        size_t crowded = 0;
        Model::MeshSlot slot;
        slot.skin = skinIndex;
        for (size_t pi = 0; pi < mesh.primitives.size(); ++pi) {
            const auto& p = mesh.primitives[pi];
            std::string what = "primitive " + std::to_string(pi) + " of mesh " + meshName;
            // Uses -1 for an absent attribute, the same convention the parser has for optional
            // links.
            auto attr = [&](const std::string& key) {
                auto it = p.attributes.find(key);
                return it == p.attributes.end() ? -1 : it->second;
            };
            int posIndex = attr("POSITION");
            if (posIndex < 0) Fail(what + " has no positions");
            // Compression the file only uses (not needs) must come with plain data as well.
            for (const char* compressed : kCompressionExtensions)
                if (p.extensions.count(compressed) && At(doc_.accessors, posIndex, "accessor").bufferView < 0)
                    Fail(what + " is compressed with the extension " + compressed + ", which is not read");
            auto pos = ReadAccessor<float>(posIndex, 3, "the positions of " + what);
            size_t count = pos.size() / 3;
            // The place of this primitive's first vertex in the joined streams; its indices are
            // moved up by this amount further down.
            size_t base = s.positions.size();
            if (base + count > GltfReader::kMaxElements) Fail("mesh " + meshName + " has too many vertices");
            for (size_t v = 0; v < count; ++v) s.positions.emplace_back(pos[v * 3], pos[v * 3 + 1], pos[v * 3 + 2]);

            // The streams must match in length, since the loops below read count elements from
            // each, whatever the accessor holds.
            auto sameCount = [&](int accessor, const std::string& stream) {
                if (AccessorCount(accessor) != count) Fail(stream + " of " + what + " do not match its positions");
            };
            if (anyNormals) {
                if (int a = attr("NORMAL"); a >= 0) {
                    sameCount(a, "the normals");
                    auto v = ReadAccessor<float>(a, 3, "the normals of " + what);
                    for (size_t k = 0; k < count; ++k) s.normals.emplace_back(v[k * 3], v[k * 3 + 1], v[k * 3 + 2]);
                } else {
                    s.normals.resize(base + count, glm::vec3(0.0f));  // filled from the faces below
                }
            }
            if (anyTangents) {
                if (int a = attr("TANGENT"); a >= 0) {
                    sameCount(a, "the tangents");
                    auto v = ReadAccessor<float>(a, 4, "the tangents of " + what);
                    for (size_t k = 0; k < count; ++k) s.tangents.emplace_back(v[k * 4], v[k * 4 + 1], v[k * 4 + 2], v[k * 4 + 3]);
                } else {
                    // Filler for the vertices of a primitive without tangents: the x direction,
                    // with a positive sign in w.
                    s.tangents.resize(base + count, glm::vec4(1, 0, 0, 1));
                }
            }
            if (anyColors) {
                if (int a = attr("COLOR_0"); a >= 0) {
                    sameCount(a, "the colours");
                    // Colours may have three or four components. The number is looked up first
                    // because ReadAccessor insists on an exact match; with three, alpha becomes 1.
                    int comps = ComponentCount(At(doc_.accessors, a, "accessor").type);
                    if (comps != 3 && comps != 4) Fail("the colours of " + what + " are not RGB or RGBA");
                    auto v = ReadAccessor<float>(a, comps, "the colours of " + what);
                    for (size_t k = 0; k < count; ++k)
                        s.colors.emplace_back(v[k * comps], v[k * comps + 1], v[k * comps + 2], comps == 4 ? v[k * 4 + 3] : 1.0f);
                } else {
                    s.colors.resize(base + count, glm::vec4(1.0f));
                }
            }
            // A material that names another set than the first must find it in the primitive. For
            // set 0 a missing attribute is tolerated, and the channel is filled with zeros or left
            // out altogether.
            if (int set = UvSetOf(p.material); set != 0 && attr("TEXCOORD_" + std::to_string(set)) < 0)
                Fail(what + " has no texture coordinates " + std::to_string(set) + ", which its material's base colour texture samples");
            for (int c = 0; c < Mesh::kMaxUvChannels; ++c) {
                if (!anyUv[c]) continue;
                if (int a = attr(uvAttribute(p, c)); a >= 0) {
                    sameCount(a, "the texture coordinates");
                    auto v = ReadAccessor<float>(a, 2, "the texture coordinates of " + what);
                    for (size_t k = 0; k < count; ++k) s.uvs[static_cast<size_t>(c)].emplace_back(v[k * 2], v[k * 2 + 1]);
                } else {
                    s.uvs[static_cast<size_t>(c)].resize(base + count, glm::vec2(0.0f));
                }
            }
            if (skinIndex >= 0) ReadWeights(p, what, count, jointCount, s.weights, crowded);

            std::vector<uint32_t> indices;
            if (p.indices >= 0) {
                const auto& ia = At(doc_.accessors, p.indices, "accessor");
                // Checked before the read, because ReadAccessor casts to uint32_t and a float or
                // signed accessor could hold values that do not fit.
                if (ia.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE && ia.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
                    ia.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
                    Fail("the indices of " + what + " are not unsigned integers");
                indices = ReadAccessor<uint32_t>(p.indices, 1, "the indices of " + what);
            } else {
                // Without an index accessor the vertices are used in order, 0, 1, 2 and so on.
                indices.resize(count);
                for (size_t k = 0; k < count; ++k) indices[k] = static_cast<uint32_t>(k);
            }
            for (uint32_t& i : indices) {
                // Compared with this primitive's own count before the shift; afterwards a bad
                // index could land on a vertex of another primitive unnoticed. With base 100 and
                // 24 vertices, index 23 becomes 123 and index 24 is refused.
                if (i >= count) Fail("the indices of " + what + " name the missing vertex " + std::to_string(i));
                i += static_cast<uint32_t>(base);
            }
            // Must come before ToList, which treats a mode it does not know as a triangle list.
            if (p.mode < 0 || p.mode > TINYGLTF_MODE_TRIANGLE_FAN) Fail(what + " has the unknown mode " + std::to_string(p.mode));
            Run run;
            run.indices = ToList(indices, p.mode, run.topology);
            // Only a plain triangle list can fail here; strips and fans were written out in whole
            // triangles.
            if (run.topology == MeshTopology::Triangles && run.indices.size() % 3 != 0)
                Fail("the triangles of " + what + " are not a multiple of three indices");
            // Needs the zero normals added above as a starting sum, and indices already shifted to
            // the joined mesh. Points and lines have no faces; their normals stay zero until the
            // final normalizing step.
            if (anyNormals && attr("NORMAL") < 0 && run.topology == MeshTopology::Triangles) FaceNormals(s, run.indices);
            runs.push_back(std::move(run));
            // One material per run, appended in the same order, so that submesh r is drawn with
            // material r. The same material may appear several times.
            slot.materials.push_back(MaterialOf(p.material));
            if (!p.targets.empty()) ctx_.warnings.push_back(what + " has morph targets, which are not played");
        }

        if (crowded > 0)
            ctx_.warnings.push_back("mesh " + meshName + ": " + std::to_string(crowded) +
                                    " vertices have more than four joint influences; each keeps its four heaviest");
        auto out = std::make_shared<Mesh>(meshName);
        Bounds bindBounds = Bounds::Empty();
        if (skinIndex >= 0) {
            const auto& skin = out_.skins[static_cast<size_t>(skinIndex)];
            const auto& bind = bindposes_[static_cast<size_t>(skinIndex)];
            // The inverse bind matrix of the root joint takes rest positions into that joint's
            // space. If the root is not one of the joints there is no such matrix, and the
            // positions are measured as they are.
            auto rootAt = std::find(skin.joints.begin(), skin.joints.end(), skin.rootJoint);
            // Culling places the bounds at the root bone: measure the rest pose in its space, with
            // room for the motion.
            glm::mat4 toRoot = rootAt != skin.joints.end() ? bind[static_cast<size_t>(rootAt - skin.joints.begin())] : glm::mat4(1.0f);
            for (const auto& v : s.positions) bindBounds.Encapsulate(glm::vec3(toRoot * glm::vec4(v, 1.0f)));
            // The margin passed on is half the longest side: a rest pose of 2 by 4 by 1 gets 2.
            if (!bindBounds.IsEmpty()) bindBounds.Expand(std::max({bindBounds.size().x, bindBounds.size().y, bindBounds.size().z}) * 0.5f);
        }
        // From here on the positions are gone from the local streams; the bounds and the face
        // normals, which read them, must be finished before.
        out->SetVertices(std::move(s.positions));
        if (anyNormals) {
            // Brings normals from the file and sums of face normals to unit length alike. Vertices
            // without a usable direction, such as those of points, lines or triangles without
            // area, get the y axis.
            for (auto& n : s.normals) {
                float len = glm::length(n);
                n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
            }
            out->SetNormals(std::move(s.normals));
        }
        if (anyTangents) out->SetTangents(std::move(s.tangents));
        if (anyColors) out->SetColors(std::move(s.colors));
        for (int c = 0; c < Mesh::kMaxUvChannels; ++c)
            if (anyUv[c]) out->SetUVs(c, std::move(s.uvs[static_cast<size_t>(c)]));
        if (skinIndex >= 0) {
            out->SetBoneWeights(std::move(s.weights));
            out->SetBindposes(bindposes_[static_cast<size_t>(skinIndex)]);
        }
        // The number of submeshes is set before the index lists, as each list is addressed to a
        // submesh by number.
        out->SetSubMeshCount(static_cast<int>(runs.size()));
        for (size_t r = 0; r < runs.size(); ++r) out->SetIndices(runs[r].indices, runs[r].topology, static_cast<int>(r));
        // Comes last because it needs the positions and triangles already in place; it is used
        // only when no primitive brought normals.
        if (!anyNormals) out->RecalculateNormals();
        slot.mesh = std::move(out);
        slot.localBounds = bindBounds;
        return slot;
    }

    // Normals for a primitive that has none while others of its mesh do: from its faces.
    static void FaceNormals(Streams& s, const std::vector<uint32_t>& tris) {
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            const glm::vec3& a = s.positions[tris[t]];
            // The cross product is left unnormalized: its length is twice the triangle's area, so
            // large faces weigh more in the sum at a shared vertex. BuildMesh brings the sums to
            // unit length later.
            glm::vec3 face = glm::cross(s.positions[tris[t + 1]] - a, s.positions[tris[t + 2]] - a);
            for (int k = 0; k < 3; ++k) s.normals[tris[t + static_cast<size_t>(k)]] += face;
        }
    }

    // The joint influences of a primitive's vertices. Skinning takes four per vertex: from files
    // with more sets (JOINTS_1/WEIGHTS_1, ...) each vertex keeps its four heaviest; `crowded`
    // counts the vertices that lost one.
    void ReadWeights(const tinygltf::Primitive& p, const std::string& what, size_t count, size_t jointCount, std::vector<BoneWeight>& out,
                     size_t& crowded) {
        // One pair of JOINTS_n and WEIGHTS_n, four entries per vertex in each list.
        struct Set {
            std::vector<uint32_t> joints;
            std::vector<float> weights;
        };
        std::vector<Set> sets;
        // Sets are numbered without gaps, so the search ends at the first number that has neither
        // attribute.
        for (int n = 0;; ++n) {
            auto joints = p.attributes.find("JOINTS_" + std::to_string(n));
            auto weights = p.attributes.find("WEIGHTS_" + std::to_string(n));
            bool hasJoints = joints != p.attributes.end(), hasWeights = weights != p.attributes.end();
            if (!hasJoints && !hasWeights) break;
            std::string set = n == 0 ? "" : " (set " + std::to_string(n) + ")";
            if (!hasJoints || !hasWeights) {
                // Half of the first set counts as having no influences at all, so the primitive
                // follows the first joint as a whole; half of a later set is an error.
                if (n == 0) break;
                Fail(what + " has joints or weights" + set + " without the other");
            }
            int jointType = At(doc_.accessors, joints->second, "accessor").componentType;
            if (jointType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE && jointType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT)
                Fail("the joints of " + what + set + " are not unsigned bytes or shorts");
            if (AccessorCount(joints->second) != count || AccessorCount(weights->second) != count)
                Fail("the joints or weights of " + what + set + " do not match its positions");
            sets.push_back({ReadAccessor<uint32_t>(joints->second, 4, "the joints of " + what + set),
                            ReadAccessor<float>(weights->second, 4, "the weights of " + what + set)});
        }
        if (sets.empty()) {
            // Vertices a skin does not move follow its first joint.
            BoneWeight rigid;
            rigid.weight[0] = 1;
            // Appends one entry per vertex, so the weights stay as long as the positions even for
            // a primitive without influences of its own.
            out.insert(out.end(), count, rigid);
            return;
        }
        for (size_t v = 0; v < count; ++v) {
            BoneWeight bw;
            bool lost = false;
            for (size_t n = 0; n < sets.size(); ++n) {
                for (size_t k = 0; k < 4; ++k) {
                    uint32_t joint = sets[n].joints[v * 4 + k];
                    float weight = sets[n].weights[v * 4 + k];
                    if (weight < 0) Fail("the weights of " + what + " are negative");
                    // The joint is checked only when it has weight, because unused slots may hold
                    // any number; in the first set such a slot is stored as joint 0.
                    if (weight > 0 && joint >= jointCount) Fail("the joints of " + what + " name the missing joint " + std::to_string(joint));
                    // The first set fills the four slots directly; only later sets have to compete
                    // for them.
                    if (n == 0) {
                        bw.boneIndex[k] = static_cast<uint16_t>(weight > 0 ? joint : 0);
                        bw.weight[k] = weight;
                        continue;
                    }
                    if (weight == 0) continue;
                    // Into a free slot, else in place of the lightest when heavier: the four kept
                    // are the four heaviest.
                    size_t slot = static_cast<size_t>(std::min_element(bw.weight.begin(), bw.weight.end()) - bw.weight.begin());
                    // Whenever the lightest slot is occupied, all four are, so one influence is
                    // dropped either way: the newcomer, or the one it replaces. Kept weights 0.4,
                    // 0.3, 0.2, 0.1 and a new 0.15 replace the 0.1 and mark the vertex as crowded.
                    if (bw.weight[slot] > 0) lost = true;
                    if (bw.weight[slot] >= weight) continue;
                    bw.boneIndex[slot] = static_cast<uint16_t>(joint);
                    bw.weight[slot] = weight;
                }
            }
            crowded += lost ? 1 : 0;
            // Dropped influences and rounding in the file leave sums other than 1, which would
            // shrink or stretch the skinned vertex. The weights 0.4, 0.3, 0.2 and 0.15 add up to
            // 1.05 and are divided by it.
            float total = bw.weight[0] + bw.weight[1] + bw.weight[2] + bw.weight[3];
            if (total > 0) {
                for (auto& x : bw.weight) x /= total;
            } else {
                // A vertex with no weight at all would collapse when skinned; it follows the first
                // joint instead.
                bw = BoneWeight{};
                bw.weight[0] = 1;
            }
            out.push_back(bw);
        }
    }

    // --- animation ------------------------------------------------------------------------------

    void ReadAnimations() {
        // A file without animations gets no controller, and the animator extras of its scene are
        // then not read.
        if (doc_.animations.empty()) return;
        auto controller = std::make_shared<AnimatorController>(name_);
        // Names given so far, including those of clips left out later. States find clips by name,
        // so a repeated one gets its index appended: two animations called "walk" at 0 and 1
        // become "walk" and "walk_1".
        std::vector<std::string> names;
        for (size_t a = 0; a < doc_.animations.size(); ++a) {
            const auto& anim = doc_.animations[a];
            std::string name = anim.name.empty() ? "animation_" + std::to_string(a) : anim.name;
            while (std::find(names.begin(), names.end(), name) != names.end()) name += "_" + std::to_string(a);
            names.push_back(name);
            auto clip = std::make_shared<AnimationClip>(name);
            bool movesWeights = false;
            for (size_t c = 0; c < anim.channels.size(); ++c) {
                const auto& ch = anim.channels[c];
                std::string what = "channel " + std::to_string(c) + " of animation " + name;
                At(doc_.nodes, ch.target_node, "animated node");
                const auto& sampler = At(anim.samplers, ch.sampler, "animation sampler");
                AnimationChannel out;
                // Channels address nodes by path rather than by index, which is why ReadNodes has
                // to be finished and keeps "/" out of the names.
                out.target = Model::NodePath(out_.nodes, ch.target_node);
                // Translation and scale have three numbers per value; only rotation changes this
                // to four.
                int components = 3;
                if (ch.target_path == "translation") {
                    out.path = AnimationPath::Translation;
                } else if (ch.target_path == "rotation") {
                    out.path = AnimationPath::Rotation;
                    components = 4;
                } else if (ch.target_path == "scale") {
                    out.path = AnimationPath::Scale;
                } else if (ch.target_path == "weights") {
                    // Remembered for the warnings below; the channel itself is skipped before its
                    // sampler's data is read.
                    movesWeights = true;
                    continue;
                } else {
                    Fail(what + " moves the unknown property " + ch.target_path);
                }
                // An absent interpolation means linear, glTF's default.
                if (sampler.interpolation == "LINEAR" || sampler.interpolation.empty())
                    out.interpolation = Interpolation::Linear;
                else if (sampler.interpolation == "STEP")
                    out.interpolation = Interpolation::Step;
                else if (sampler.interpolation == "CUBICSPLINE")
                    out.interpolation = Interpolation::CubicSpline;
                else
                    Fail(what + " has the unknown interpolation " + sampler.interpolation);
                out.times = ReadAccessor<float>(sampler.input, 1, "the key times of " + what);
                auto values = ReadAccessor<float>(sampler.output, components, "the key values of " + what);
                out.values.reserve(values.size() / static_cast<size_t>(components));
                // Groups the flat numbers into one vector per value: a rotation with two values
                // has eight numbers, taken at 0 and 4. Cubic splines store three values per key,
                // and all of them are passed on in file order.
                for (size_t k = 0; k + static_cast<size_t>(components) <= values.size(); k += static_cast<size_t>(components))
                    out.values.emplace_back(values[k], values[k + 1], values[k + 2], components == 4 ? values[k + 3] : 0.0f);
                // The clip reports a channel it rejects as an argument error; it is turned into a
                // FormatException here, so that the message names the model, the animation and the
                // channel.
                try {
                    clip->AddChannel(std::move(out));
                } catch (const ArgumentException& e) {
                    Fail(what + ": " + e.what());
                }
            }
            // Read before the test for an empty clip, because events alone are enough to keep one.
            ReadClipExtras(anim.extras, *clip);
            // A clip that would move nothing and call nothing is left out rather than becoming a
            // state that plays for no time.
            if (clip->channels().empty() && clip->events().empty()) {
                ctx_.warnings.push_back("animation " + name + (movesWeights ? " only moves morph weights, which are not played;" : " has no channel it can play;") +
                                        " it is left out");
                continue;
            }
            if (movesWeights) ctx_.warnings.push_back("animation " + name + " moves morph weights, which are not played");
            controller->AddClip(clip);
        }
        // Only after the loop, since the extras refer to clips by name and need all of them in the
        // controller.
        ReadAnimatorExtras(*controller);
        if (controller->clips().empty()) return;
        // Needed for a file without animator extras, where ReadAnimatorExtras returns before it
        // gets to its own call.
        controller->AddMissingClipStates();
        out_.controller = std::move(controller);
    }

    // Says false for a missing value, a value that is no number, and a number that is not finite.
    // The output may be used only after true.
    static bool Number(const tinygltf::Value* v, double& out) {
        if (!v || !v->IsNumber()) return false;
        out = v->GetNumberAsDouble();
        return std::isfinite(out);
    }

    // An absent optional text comes back empty, but a value of the wrong type is an error in any
    // case. "Required" asks only that the key exists; an empty string still passes.
    std::string String(const tinygltf::Value& object, const std::string& key, const std::string& where, bool required = false) const {
        const tinygltf::Value* v = Member(object, key);
        if (!v) {
            if (required) Fail(where + " needs \"" + key + "\"");
            return {};
        }
        if (!v->IsString()) Fail(where + ": \"" + key + "\" must be a string");
        return v->Get<std::string>();
    }

    // The fallback applies only when the key is absent; a present value that is no finite number
    // fails instead of being replaced.
    double NumberOr(const tinygltf::Value& object, const std::string& key, const std::string& where, double fallback) const {
        const tinygltf::Value* v = Member(object, key);
        if (!v) return fallback;
        double d;
        if (!Number(v, d)) Fail(where + ": \"" + key + "\" must be a finite number");
        return d;
    }

    // Animation extras: {"loop": true, "events": [{"time": 0.5, "function": "OnEventTriggered",
    // "string": "...", "float": 0, "int": 0}]}
    void ReadClipExtras(const tinygltf::Value& extras, AnimationClip& clip) const {
        // No extras at all is the normal case and leaves the clip as it is; extras of another type
        // than an object are refused below.
        if (extras.Type() == tinygltf::NULL_TYPE) return;
        std::string where = "the extras of animation " + clip.name();
        if (!extras.IsObject()) Fail(where + " must be an object");
        if (const auto* loop = Member(extras, "loop")) {
            if (!loop->IsBool()) Fail(where + ": \"loop\" must be true or false");
            clip.set_loop(loop->Get<bool>());
        }
        const auto* events = Member(extras, "events");
        if (!events) return;
        if (!events->IsArray()) Fail(where + ": \"events\" must be a list");
        for (size_t i = 0; i < events->ArrayLen(); ++i) {
            const auto& e = events->Get(static_cast<int>(i));
            std::string at = where + ", event " + std::to_string(i);
            if (!e.IsObject()) Fail(at + " must be an object");
            AnimationEvent ev;
            double time;
            // The order of the tests matters: time has a value only once Number has returned true.
            // The key itself is mandatory, as a missing member also makes Number return false.
            if (!Number(Member(e, "time"), time) || time < 0) Fail(at + " needs a \"time\" of at least 0");
            ev.time = static_cast<float>(time);
            ev.functionName = String(e, "function", at, true);
            // String has made sure the key exists; this line refuses the empty name it lets
            // through.
            if (ev.functionName.empty()) Fail(at + " needs a \"function\" name");
            ev.stringParameter = String(e, "string", at);
            ev.floatParameter = static_cast<float>(NumberOr(e, "float", at, 0));
            double i32 = NumberOr(e, "int", at, 0);
            // Compared while still a double, because casting a number outside the range of int is
            // undefined. A fraction is cut off by the cast: 2.7 becomes 2.
            if (i32 < INT_MIN || i32 > INT_MAX) Fail(at + ": \"int\" is out of range");
            ev.intParameter = static_cast<int>(i32);
            clip.AddEvent(std::move(ev));
        }
    }

    // Scene extras: {"animator": {"defaultState": "idle", "rootMotion": "Root", "states":
    // [{"name", "clip", "speed", "label", "next", "nextDuration"}], "transitions": [{"from",
    // "to", "trigger", "duration"}]}}
    void ReadAnimatorExtras(AnimatorController& controller) const {
        int sceneIndex = doc_.defaultScene >= 0 ? doc_.defaultScene : (doc_.scenes.empty() ? -1 : 0);
        if (sceneIndex < 0) return;
        // Indexed without a check because ReadNodes has already looked up the same scene through
        // At.
        const auto& extras = doc_.scenes[static_cast<size_t>(sceneIndex)].extras;
        const auto* animator = Member(extras, "animator");
        if (!animator) return;
        std::string where = "the animator extras";
        if (!animator->IsObject()) Fail(where + " must be an object");
        if (const auto* states = Member(*animator, "states")) {
            if (!states->IsArray()) Fail(where + ": \"states\" must be a list");
            for (size_t i = 0; i < states->ArrayLen(); ++i) {
                const auto& s = states->Get(static_cast<int>(i));
                std::string at = where + ", state " + std::to_string(i);
                if (!s.IsObject()) Fail(at + " must be an object");
                AnimatorState state;
                state.name = String(s, "name", at, true);
                // A state without "clip" plays the clip of its own name, so {"name": "idle"} plays
                // "idle". Giving an empty text explicitly makes a state without a clip, which the
                // next line allows.
                state.clip = Member(s, "clip") ? String(s, "clip", at) : state.name;
                if (!state.clip.empty() && !controller.FindClip(state.clip)) Fail(at + " plays the missing clip " + state.clip);
                state.speed = static_cast<float>(NumberOr(s, "speed", at, 1));
                state.label = String(s, "label", at);
                state.next = String(s, "next", at);
                state.nextDuration = static_cast<float>(NumberOr(s, "nextDuration", at, 0));
                controller.AddState(std::move(state));
            }
        }
        // Clips that no state was written for get theirs now, before names are checked, so that
        // "next", transitions and the default state can refer to them as well.
        controller.AddMissingClipStates();
        // An empty name passes, as it stands for a key that was left out, such as "next" or a
        // transition's "from".
        auto checkState = [&](const std::string& name, const std::string& at) {
            if (!name.empty() && controller.FindState(name) < 0) Fail(at + " names the missing state " + name);
        };
        // Checked after all states exist, not while reading them, so that a state may name one
        // further down the list.
        for (const auto& s : controller.states()) checkState(s.next, where + ", state " + s.name);
        if (const auto* transitions = Member(*animator, "transitions")) {
            if (!transitions->IsArray()) Fail(where + ": \"transitions\" must be a list");
            for (size_t i = 0; i < transitions->ArrayLen(); ++i) {
                const auto& t = transitions->Get(static_cast<int>(i));
                std::string at = where + ", transition " + std::to_string(i);
                if (!t.IsObject()) Fail(at + " must be an object");
                AnimatorTransition tr;
                tr.from = String(t, "from", at);
                tr.to = String(t, "to", at, true);
                tr.trigger = String(t, "trigger", at, true);
                tr.duration = static_cast<float>(NumberOr(t, "duration", at, 0));
                checkState(tr.from, at);
                checkState(tr.to, at);
                controller.AddTransition(std::move(tr));
            }
        }
        std::string defaultState = String(*animator, "defaultState", where);
        if (!defaultState.empty() && !controller.set_defaultState(defaultState)) Fail(where + " names the missing default state " + defaultState);
        std::string root = String(*animator, "rootMotion", where);
        if (!root.empty()) {
            // The node is looked up when loading, so a misspelt name fails here, and it is stored
            // as a path in the same form that the channel targets use.
            int node = Model::FindNode(out_.nodes, root);
            if (node < 0) Fail(where + " names the missing root-motion node " + root);
            controller.set_rootMotionNode(Model::NodePath(out_.nodes, node));
        }
    }

    const tinygltf::Model& doc_;
    std::string name_;
    // Grows from stage to stage; nodes, skins and meshes in it are referred to by index, so
    // finished entries must not be reordered or removed.
    Model::Contents out_;
    ParseContext& ctx_;
    // The inverse bind matrices by skin and joint, kept here until BuildMesh gives each skinned
    // mesh its set.
    std::vector<std::vector<glm::mat4>> bindposes_;
    std::map<int, std::shared_ptr<Material>> materials_;
    // An entry with nullptr records an image that was tried and could not be had.
    std::map<int, std::shared_ptr<Texture2D>> images_;
    // Images whose decoded texture is already in use with some sampling; a further sampling has to
    // copy.
    std::set<int> sampledImages_;
    std::map<std::pair<int, Sampling>, std::shared_ptr<Texture2D>> textures_;
    std::shared_ptr<Material> defaultMaterial_;
    std::shared_ptr<Shader> shader_;
    bool shaderLooked_ = false;
};

}  // namespace

std::shared_ptr<Model> GltfReader::Read(std::string name, std::span<const uint8_t> bytes, const Model::RelatedFileReader& related) {
    if (bytes.empty()) Fail(name, "the file is empty");
    // The parser takes the size as an unsigned int, so a larger one would be cut short by the
    // casts below.
    if (bytes.size() > UINT_MAX) Fail(name, "the file is larger than 4 GB");
    // The content decides, not a file name: a binary file starts with these four letters, and
    // anything else is treated as JSON text.
    bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
    // Has to happen before the parser sees the data, as both checks guard against input it does
    // not handle itself.
    CheckJsonDepth(name, binary ? CheckGlb(name, bytes) : bytes);

    ParseContext ctx;
    ctx.model = name;
    // Only the address is kept; the caller's reader has to last until the conversion has ended,
    // because images are fetched during it.
    ctx.related = &related;
    tinygltf::TinyGLTF parser;
    // The context's address travels as the callbacks' user pointer, and they cast it back to
    // ParseContext.
    parser.SetImageLoader(&KeepImage, &ctx);
    parser.SetFsCallbacks(tinygltf::FsCallbacks{&FsFileExists, &FsExpandPath, &FsReadWholeFile, &FsWriteWholeFile, &ctx});
    tinygltf::Model doc;
    std::string err, warn;
    bool ok;
    // Exceptions from inside the parser become a FormatException like other refusals, so callers
    // have one kind of error to handle for a bad file.
    try {
        // The base folder is passed as an empty text, so the callbacks get the paths without a
        // folder in front and resolve them beside the model.
        ok = binary ? parser.LoadBinaryFromMemory(&doc, &err, &warn, bytes.data(), static_cast<unsigned int>(bytes.size()), "")
                    : parser.LoadASCIIFromString(&doc, &err, &warn, reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<unsigned int>(bytes.size()), "");
    } catch (const std::exception& e) {
        Fail(name, std::string("the glTF parser gave up: ") + e.what());
    }
    if (!ok) {
        std::string what = err.empty() ? warn : err;
        while (!what.empty() && (what.back() == '\n' || what.back() == ' ')) what.pop_back();
        std::replace(what.begin(), what.end(), '\n', ' ');
        // Tried first, since a needed extension explains the failure better than the parser's own
        // words. It returns when no extension is to blame, and the parser's message is used. The
        // text passed is never empty, which is what makes it look at the compression extensions
        // too.
        CheckExtensions(name, doc, what.empty() ? "not a glTF file" : what);
        Fail(name, what.empty() ? "not a glTF file" : what);
    }
    // What the parser read past (it leaves out an animation channel it cannot read, saying so in
    // a line or two) is one warning, given with the model's own when the model loads.
    std::string parserNotes;
    // The error text is read as well, because it can hold notes although parsing succeeded.
    for (const std::string* text : {&err, &warn}) {
        std::istringstream lines(*text);
        for (std::string line; std::getline(lines, line);) {
            while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '.')) line.pop_back();
            // A line already contained in the notes is dropped, so a remark repeated for many
            // channels appears once; the rest are joined with "; ".
            if (!line.empty() && parserNotes.find(line) == std::string::npos) parserNotes += (parserNotes.empty() ? "" : "; ") + line;
        }
    }
    if (!parserNotes.empty()) ctx.warnings.insert(ctx.warnings.begin(), "the glTF parser read past: " + parserNotes);

    // The name is copied here, since the next line moves it into the model.
    Model::Contents contents = Conversion(doc, name, ctx).Run();
    return std::make_shared<Model>(std::move(name), std::move(contents));
}

}  // namespace engine
