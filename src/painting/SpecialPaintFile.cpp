/*
 * Encodes one record of paint data as a fixed binary stream and decodes only streams of exactly
 * that shape. WriteStream produces the bytes and also notes the offset of each value. Decode uses
 * that same writer, run once on default data, as its template: bytes between values must equal the
 * template's, and the values are picked up at the noted offsets. Writing and checking therefore
 * cannot drift apart, but the order in which Decode takes values must follow the order in which
 * WriteStream puts them.
 */
#include "painting/SpecialPaintFile.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "painting/PaintFile.h"

#include <bit>
#include <cstring>
#include <string_view>
#include <utility>

namespace plyfold {

namespace {

constexpr int32_t kLibraryId = 2;
constexpr int32_t kRootId = 1;
constexpr const char* kClassName = "PlyfoldSpecialPaintData";
constexpr const char* kModeClass = "PlyfoldSpecialPaintMode";
constexpr const char* kF4Class = "f4";
constexpr uint8_t kPrimitiveInt32 = 8;
constexpr uint8_t kPrimitiveSingle = 11;

// Writes the stream and notes where each value lies, so that reading can check every other byte
// against a freshly written stream and take the values from the same places.
class Writer {
public:
    std::vector<uint8_t> bytes;
    std::vector<std::pair<size_t, size_t>> values;  // offset, length

    void Byte(uint8_t b) { bytes.push_back(b); }
    // Little-endian whatever the host: 7 becomes 07 00 00 00 and -1 becomes FF FF FF FF. ReadInt
    // reverses this.
    void Int(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    void Text(std::string_view text) {
        // 7-bit encoded length; every name here is shorter than 128 bytes.
        Byte(static_cast<uint8_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    void ValueInt(int32_t v) {
        // The offset must be taken before Int grows the buffer. Only numbers written through here
        // may vary in a file; whatever goes through Int, Byte or Text has to match the layout when
        // decoding.
        values.emplace_back(bytes.size(), 4);
        Int(v);
    }
    void ValueFloat(float f) { ValueInt(std::bit_cast<int32_t>(f)); }
};

// Boxed values of one class: the first carries the class's members and types, the others refer to it.
template <class WriteMembers>
void WriteClassArray(Writer& w, int32_t arrayId, const char* className, int32_t& nextId,
                     const std::vector<const char*>& members, uint8_t primitive, WriteMembers writeValues) {
    // The array header holds the id, the rank of 1, the length, then the element type with its
    // class name and library. The elements follow it directly, in slot order.
    w.Byte(0x07);  // BinaryArray
    w.Int(arrayId);
    w.Byte(0x00);  // single dimension
    w.Int(1);
    w.Int(static_cast<int32_t>(PlyfoldSpecialPaintData::kSlotCount));
    w.Byte(0x04);  // Class
    w.Text(className);
    w.Int(kLibraryId);
    int32_t metadataId = 0;
    for (size_t i = 0; i < PlyfoldSpecialPaintData::kSlotCount; ++i) {
        // The caller's counter is advanced, so element ids stay unique across all the arrays of
        // the stream.
        const int32_t id = nextId++;
        if (i == 0) {
            // Later elements name this id in place of repeating the member names and types.
            metadataId = id;
            w.Byte(0x05);  // ClassWithMembersAndTypes
            w.Int(id);
            w.Text(className);
            w.Int(static_cast<int32_t>(members.size()));
            for (const char* m : members) w.Text(m);
            for (size_t m = 0; m < members.size(); ++m) w.Byte(0x00);  // Primitive
            for (size_t m = 0; m < members.size(); ++m) w.Byte(primitive);
            w.Int(kLibraryId);
        } else {
            w.Byte(0x01);  // ClassWithId
            w.Int(id);
            w.Int(metadataId);
        }
        // A record's values follow it with no tags, so the callback must write exactly one value
        // per member, in member order and of the given primitive type.
        writeValues(i);
    }
}

void WriteF4Array(Writer& w, int32_t arrayId, int32_t& nextId, const std::array<f4, PlyfoldSpecialPaintData::kSlotCount>& a) {
    WriteClassArray(w, arrayId, kF4Class, nextId, {"r", "g", "b", "a"}, kPrimitiveSingle, [&](size_t i) {
        w.ValueFloat(a[i].r);
        w.ValueFloat(a[i].g);
        w.ValueFloat(a[i].b);
        w.ValueFloat(a[i].a);
    });
}

Writer WriteStream(const PlyfoldSpecialPaintData& data) {
    Writer w;
    w.bytes.reserve(64 * 1024);
    w.Byte(0x00);  // SerializationHeader
    w.Int(kRootId);
    w.Int(-1);
    w.Int(1);
    w.Int(0);
    w.Byte(0x0C);  // BinaryLibrary
    w.Int(kLibraryId);
    w.Text(SpecialPaintFile::kLibraryName);
    w.Byte(0x05);  // ClassWithMembersAndTypes
    w.Int(kRootId);
    w.Text(kClassName);
    w.Int(5);
    // A class record lists all the names, then one type code per member, then the extra type
    // details in the same member order: the primitive code for the int array, and class name plus
    // library for each of the four class arrays.
    for (const char* m : {"specialPaintId", "specialPaintType", "float4_0", "float4_1", "float4_2"}) w.Text(m);
    w.Byte(0x07);  // PrimitiveArray
    for (int i = 0; i < 4; ++i) w.Byte(0x04);  // Class
    w.Byte(kPrimitiveInt32);
    w.Text(std::string(kModeClass) + "[]");
    w.Int(kLibraryId);
    for (int i = 0; i < 3; ++i) {
        w.Text(std::string(kF4Class) + "[]");
        w.Int(kLibraryId);
    }
    w.Int(kLibraryId);
    // The member values are only references, in member order, so specialPaintType points to id 3.
    // The arrays themselves follow below under these same ids.
    for (int32_t ref = 2; ref <= 6; ++ref) {
        w.Byte(0x09);  // MemberReference
        w.Int(ref);
    }
    w.Byte(0x0F);  // ArraySinglePrimitive
    w.Int(2);
    w.Int(static_cast<int32_t>(PlyfoldSpecialPaintData::kSlotCount));
    w.Byte(kPrimitiveInt32);
    for (int32_t id : data.specialPaintId) w.ValueInt(id);
    // Ids 1 to 6 belong to the root object and its five arrays, so the boxed elements are numbered
    // from 7 on. With 255 slots the modes take 7 to 261 and float4_0 starts at 262.
    int32_t nextId = 7;
    WriteClassArray(w, 3, kModeClass, nextId, {"value__"}, kPrimitiveInt32,
                    [&](size_t i) { w.ValueInt(static_cast<int32_t>(data.specialPaintType[i])); });
    WriteF4Array(w, 4, nextId, data.float4_0);
    WriteF4Array(w, 5, nextId, data.float4_1);
    WriteF4Array(w, 6, nextId, data.float4_2);
    w.Byte(0x0B);  // MessageEnd
    return w;
}

// The layout with every value zero, written once.
const Writer& Layout() {
    // Every value is four bytes wide, so the offsets found here hold for any data.
    static const Writer layout = WriteStream(PlyfoldSpecialPaintData{});
    return layout;
}

// The caller must make sure that four bytes exist at the offset.
int32_t ReadInt(std::span<const uint8_t> bytes, size_t at) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(bytes[at + static_cast<size_t>(i)]) << (8 * i);
    return static_cast<int32_t>(u);
}

std::optional<PlyfoldSpecialPaintData> Refuse() {
    engine::Log::Error("save serialization error");
    return std::nullopt;
}

}  // namespace

size_t SpecialPaintFile::EncodedSize() { return Layout().bytes.size(); }

std::vector<uint8_t> SpecialPaintFile::Encode(const PlyfoldSpecialPaintData& data) { return WriteStream(data).bytes; }

std::optional<PlyfoldSpecialPaintData> SpecialPaintFile::Decode(std::span<const uint8_t> bytes) {
    const Writer& layout = Layout();
    // This has to come first: with equal lengths, the comparisons and reads below stay inside the
    // input.
    if (bytes.size() != layout.bytes.size()) return Refuse();
    size_t at = 0;
    for (const auto& [offset, length] : layout.values) {
        // Compares the fixed bytes between the end of the previous value and the start of this
        // one. For values that lie side by side, such as r and g of one colour, the gap is zero
        // bytes long and passes.
        if (std::memcmp(bytes.data() + at, layout.bytes.data() + at, offset - at) != 0) return Refuse();
        at = offset + length;
    }
    // What follows the last value, the end marker, is fixed as well.
    if (std::memcmp(bytes.data() + at, layout.bytes.data() + at, bytes.size() - at) != 0) return Refuse();

    PlyfoldSpecialPaintData data;
    constexpr size_t n = PlyfoldSpecialPaintData::kSlotCount;
    size_t v = 0;
    // Each call moves on to the next noted offset, so the loops below must run in WriteStream's
    // order: ids, modes, then the three colour arrays with r, g, b, a per slot.
    auto next = [&] { return ReadInt(bytes, layout.values[v++].first); };
    for (size_t i = 0; i < n; ++i) data.specialPaintId[i] = next();
    for (size_t i = 0; i < n; ++i) {
        const int32_t mode = next();
        // Checked before the cast, so that no number outside 0 to Rainbow ends up in the enum.
        if (mode < 0 || mode > static_cast<int32_t>(PlyfoldSpecialPaintMode::Rainbow)) return Refuse();
        data.specialPaintType[i] = static_cast<PlyfoldSpecialPaintMode>(mode);
    }
    for (auto* a : {&data.float4_0, &data.float4_1, &data.float4_2})
        for (size_t i = 0; i < n; ++i) {
            f4& e = (*a)[i];
            // The bits are taken over unchanged, so each float comes back exactly as it was
            // encoded.
            e.r = std::bit_cast<float>(next());
            e.g = std::bit_cast<float>(next());
            e.b = std::bit_cast<float>(next());
            e.a = std::bit_cast<float>(next());
        }
    return data;
}

bool SpecialPaintFile::Write(const std::string& fullpath, const PlyfoldSpecialPaintData& data) {
    try {
        engine::AtomicFile::Write(fullpath, Encode(data));
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("[PlyfoldPaint] Cannot write special paint file " + fullpath + ": " + error.what());
        return false;
    }
}

std::optional<PlyfoldSpecialPaintData> SpecialPaintFile::Read(const std::string& fullpath) {
    // EncodedSize serves as the bound for reading; Decode still insists on the exact length.
    std::optional<std::vector<uint8_t>> bytes = PaintFile::ReadBounded(fullpath, EncodedSize());
    if (!bytes) return std::nullopt;
    return Decode(*bytes);
}

}  // namespace plyfold
