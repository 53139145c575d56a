#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Base of the content the game loads: textures, sprites, text, audio clips, data-asset objects,
// object templates and bundle manifests. Assets are shared (std::shared_ptr) and stay usable
// after the bundle they came from is closed, unless the bundle was unloaded together with its
// loaded objects, which frees their data (IsUnloaded then answers true).
class Asset {
public:
    Asset() = default;
    explicit Asset(std::string name) : name_(std::move(name)) {}
    virtual ~Asset();

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    // The registered type name ("Texture2D", "Sprite", ...).
    virtual std::string AssetTypeName() const = 0;
    // Assets that come with this one (a sprite's texture); LoadAsset<T> of a name also finds them.
    virtual std::vector<std::shared_ptr<Asset>> SubAssets() const { return {}; }

    // Frees the asset's data; what holds it keeps an empty asset.
    void Unload();
    bool IsUnloaded() const { return unloaded_; }

protected:
    // Copying is for derived value-like assets (data-asset objects are reset by assignment);
    // it is protected so that an asset is never sliced through its base.
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
    Asset(Asset&&) noexcept = default;
    Asset& operator=(Asset&&) noexcept = default;

    virtual void FreeData() {}
    // The stored name, for the field lists of derived records.
    std::string& nameField() { return name_; }

private:
    std::string name_;
    bool unloaded_ = false;
};

using AssetPtr = std::shared_ptr<Asset>;

// The asset as a T: itself, else the first of its sub-assets that is one; nullptr otherwise.
template <class T>
std::shared_ptr<T> AssetAs(const AssetPtr& asset) {
    if (!asset) return nullptr;
    if (auto t = std::dynamic_pointer_cast<T>(asset)) return t;
    for (const auto& sub : asset->SubAssets())
        if (auto t = std::dynamic_pointer_cast<T>(sub)) return t;
    return nullptr;
}

}  // namespace engine
