/*
 * Writes navmesh data to bytes and reads it back, with every number stored low byte first.
 * Serialize and Read go through the same fields in the same order, so a change to one needs the
 * same change in the other and a new version number. Read checks the header, counts, total size
 * and checksum before it unpacks the geometry, and then has the settings and the source validate
 * their values. The object is made only when all of that has passed.
 */
#include "engine/nav/NavMeshData.h"

#include <zlib.h>

#include <cstring>

namespace engine {
namespace {

constexpr char kMagic[8] = {'P', 'L', 'Y', 'N', 'A', 'V', 'M', '\0'};
// Ten floats and four ints, 56 bytes. It must follow the field lists in Serialize and Read.
constexpr uint32_t kSettingsSize = 10 * 4 + 4 * 4;

class Writer {
public:
    void U32(uint32_t v) {
        // Shifting gives the same bytes on any host: the value 1 is written as 01 00 00 00.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void F32(float f) {
        uint32_t v;
        // Copies the float's bits unchanged, so a value comes back exactly as it was stored.
        std::memcpy(&v, &f, 4);
        U32(v);
    }
    std::vector<uint8_t> bytes;
};

// A cursor over bytes it does not own. The read methods do not check the length, so the caller
// must first know, from Has or from the total size, that the bytes are there.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> b) : bytes_(b) {}
    bool Has(uint64_t n) const { return pos_ + n <= bytes_.size(); }
    uint32_t U32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes_[pos_ + i]) << (8 * i);
        pos_ += 4;
        return v;
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    float F32() {
        uint32_t v = U32();
        float f;
        std::memcpy(&f, &v, 4);
        return f;
    }
    uint8_t U8() { return bytes_[pos_++]; }
    size_t pos() const { return pos_; }

private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

// The first crc32 call, with a null buffer, only returns the starting value.
uint32_t Crc(std::span<const uint8_t> bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes lengths as uInt; navmesh files stay far below that.
    crc = crc32(crc, bytes.data(), static_cast<uInt>(bytes.size()));
    return static_cast<uint32_t>(crc);
}

}  // namespace

std::vector<uint8_t> NavMeshData::Serialize() const {
    Writer w;
    w.bytes.insert(w.bytes.end(), std::begin(kMagic), std::end(kMagic));
    w.U32(kVersion);
    w.U32(kSettingsSize);
    const auto& s = settings_;
    for (float f : {s.cellSize, s.cellHeight, s.agentHeight, s.agentRadius, s.agentMaxClimb, s.agentMaxSlope,
                    s.edgeMaxLength, s.edgeMaxError, s.detailSampleDistance, s.detailMaxError})
        w.F32(f);
    for (int i : {s.tileSize, s.regionMinSize, s.regionMergeSize, s.maxObstacles}) w.I32(i);
    w.U32(static_cast<uint32_t>(source_.vertices().size()));
    w.U32(static_cast<uint32_t>(source_.triangleCount()));
    for (const auto& v : source_.vertices()) {
        w.F32(v.x);
        w.F32(v.y);
        w.F32(v.z);
    }
    for (uint32_t i : source_.triangles()) w.U32(i);
    w.bytes.insert(w.bytes.end(), source_.areas().begin(), source_.areas().end());
    // The checksum is computed before U32 appends it, so it covers everything up to itself.
    w.U32(Crc(w.bytes));
    // A member of a local is not moved implicitly on return; without std::move the whole buffer
    // would be copied.
    return std::move(w.bytes);
}

std::shared_ptr<NavMeshData> NavMeshData::Read(std::string name, std::span<const uint8_t> bytes, std::string& error) {
    error.clear();
    Reader r(bytes);
    if (!r.Has(sizeof(kMagic)) || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0) {
        error = "not a navmesh file";
        return nullptr;
    }
    // The comparison looked at the raw bytes, so the reader still has to step over the magic.
    for (size_t i = 0; i < sizeof(kMagic); ++i) r.U8();
    // Version and settings size, four bytes each.
    if (!r.Has(8)) {
        error = "truncated header";
        return nullptr;
    }
    uint32_t version = r.U32();
    if (version != kVersion) {
        error = "unsupported navmesh version " + std::to_string(version);
        return nullptr;
    }
    // The extra 8 bytes are the two counts, so everything up to them can be read without another
    // check.
    if (r.U32() != kSettingsSize || !r.Has(kSettingsSize + 8)) {
        error = "bad settings size";
        return nullptr;
    }
    NavBuildSettings s;
    for (float* f : {&s.cellSize, &s.cellHeight, &s.agentHeight, &s.agentRadius, &s.agentMaxClimb, &s.agentMaxSlope,
                     &s.edgeMaxLength, &s.edgeMaxError, &s.detailSampleDistance, &s.detailMaxError})
        *f = r.F32();
    for (int* i : {&s.tileSize, &s.regionMinSize, &s.regionMergeSize, &s.maxObstacles}) *i = r.I32();
    uint32_t vertexCount = r.U32();
    uint32_t triangleCount = r.U32();
    if (vertexCount > kMaxVertices || triangleCount > kMaxTriangles) {
        error = "too many vertices or triangles";
        return nullptr;
    }
    // Every size is known from the counts, so the file must be exactly that long.
    uint64_t expected = r.pos() + uint64_t{vertexCount} * 12 + uint64_t{triangleCount} * 13 + 4;
    // A triangle takes 13 bytes, three indices of 4 and one area byte. The reader stands at 80
    // here, so 4 vertices and 2 triangles give 80 + 48 + 26 + 4 = 158. The unchecked reads below
    // rely on this match, and it keeps the arrays from being larger than the file justifies.
    if (bytes.size() != expected) {
        error = "size " + std::to_string(bytes.size()) + " does not match the counts (" + std::to_string(expected) + ")";
        return nullptr;
    }
    uint32_t storedCrc = 0;
    // Taken straight from the last four bytes, because the reader must stay at the first vertex.
    for (int i = 0; i < 4; ++i) storedCrc |= static_cast<uint32_t>(bytes[bytes.size() - 4 + i]) << (8 * i);
    if (Crc(bytes.first(bytes.size() - 4)) != storedCrc) {
        error = "checksum mismatch";
        return nullptr;
    }
    // Comes after the checksum, so a damaged file is reported as damaged and not as having odd
    // settings.
    if (std::string bad = s.Validate(); !bad.empty()) {
        error = bad;
        return nullptr;
    }
    std::vector<glm::vec3> vertices(vertexCount);
    for (auto& v : vertices) {
        v.x = r.F32();
        v.y = r.F32();
        v.z = r.F32();
    }
    std::vector<uint32_t> triangles(size_t{triangleCount} * 3);
    for (auto& i : triangles) i = r.U32();
    std::vector<uint8_t> areas(triangleCount);
    for (auto& a : areas) a = r.U8();
    NavMeshSource source;
    source.Assign(std::move(vertices), std::move(triangles), std::move(areas));
    // The checksum shows only that the bytes are unchanged; whether the geometry itself is valid
    // is decided here, before anyone can build from it.
    if (std::string bad = source.Validate(); !bad.empty()) {
        error = bad;
        return nullptr;
    }
    return std::make_shared<NavMeshData>(std::move(name), s, std::move(source));
}

}  // namespace engine
