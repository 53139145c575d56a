#pragma once

#include "engine/assets/Asset.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A file's raw bytes, read as text (UTF-8) or as bytes; also the carrier of archives and other
// binary content inside bundles.
class TextAsset final : public Asset {
public:
    TextAsset(std::string name, std::vector<uint8_t> bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}

    std::string AssetTypeName() const override { return "TextAsset"; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::string_view text() const {
        return std::string_view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
    }

protected:
    void FreeData() override { std::vector<uint8_t>().swap(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace engine
