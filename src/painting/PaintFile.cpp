/*
 * Wraps a PNG in a byte-array stream for disk and unwraps it again, with limits on the way in.
 * Write encodes and hands the bytes to an atomic file replacement; Read goes through ReadBounded,
 * which caps the length, and then Decode, which checks the content. Failures come back as false or
 * an empty optional, and a missing or empty file is not logged, while an oversized or malformed
 * one is.
 */
#include "painting/PaintFile.h"

#include "engine/codec/NrbfStream.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace plyfold {

namespace {

constexpr std::array<uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPng(std::span<const uint8_t> bytes) {
    // The length is tested first because std::equal reads eight bytes from the input without
    // knowing where it ends.
    return bytes.size() >= kPngSignature.size() && std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

}  // namespace

// Does not check for a PNG signature, whereas Decode does, so other bytes would be written but
// refused on reading.
std::vector<uint8_t> PaintFile::Encode(std::span<const uint8_t> png) { return engine::NrbfStream::WriteByteArray(png); }

std::optional<std::vector<uint8_t>> PaintFile::Decode(std::span<const uint8_t> bytes) {
    try {
        engine::NrbfRoot root = engine::NrbfStream::Read(bytes);
        // A malformed stream, a different root kind, a non-PNG payload and an oversized one all
        // end at the same log line below.
        if (root.kind == engine::NrbfRootKind::ByteArray && IsPng(root.bytes) && root.bytes.size() <= kMaxPngBytes)
            return std::move(root.bytes);
    } catch (const engine::NrbfFormatError&) {
    }
    engine::Log::Error("save serialization error");
    return std::nullopt;
}

bool PaintFile::Write(const std::string& fullpath, std::span<const uint8_t> png) {
    try {
        // Encoding happens inside the try block as well, so a failure there also returns false
        // before the file is touched.
        engine::AtomicFile::Write(fullpath, Encode(png));
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("[PlyfoldPaint] Cannot write paint file " + fullpath + ": " + error.what());
        return false;
    }
}

std::optional<std::vector<uint8_t>> PaintFile::Read(const std::string& fullpath) {
    // The limit is 68,157,440 bytes of PNG plus 28 of framing, so the largest accepted picture
    // still fits once wrapped.
    std::optional<std::vector<uint8_t>> bytes = ReadBounded(fullpath, kMaxPngBytes + kFramingBytes);
    if (!bytes) return std::nullopt;
    return Decode(*bytes);
}

std::optional<std::vector<uint8_t>> PaintFile::ReadBounded(const std::string& fullpath, size_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fullpath, ec)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(fullpath, ec);
    if (ec || size == 0) return std::nullopt;
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > maxBytes) {
        engine::Log::Error("[PlyfoldPaint] Paint file " + fullpath + " is too long (" + std::to_string(size) + " bytes)");
        return std::nullopt;
    }
    std::ifstream in(fullpath, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that changed length under us is read again next time rather than half-used now.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size()) || in.peek() != std::char_traits<char>::eof())
        return std::nullopt;
    return bytes;
}

}  // namespace plyfold
