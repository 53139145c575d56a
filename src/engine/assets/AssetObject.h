#pragma once

#include "engine/assets/Asset.h"
#include "engine/json/JsonType.h"

#include <concepts>
#include <string>

namespace engine {

// The base of data-asset objects: named, polymorphic content objects (settings assets, tables,
// version records) that content refers to by type name. A type is made known once, at start-up,
// in AssetObjectTypes, which then creates it by name and reads and writes its fields; loaders of
// content (built-in resources, bundles) create assets only through that registry.
//
// A derived type lists its fields in a Fields template as every record does, starting with
// AssetObject::Fields(v) when the stored form keeps the name. Data-asset objects are assets:
// bundles and built-in resources hand them out like textures or templates, under the type name
// they were registered with.
class AssetObject : public Asset {
public:
    ~AssetObject() override;

    // The name it was registered with in AssetObjectTypes ("AssetObject" when unregistered).
    std::string AssetTypeName() const override;

    template <class V>
    void Fields(V& v) {
        v.Field("name", nameField());
    }

protected:
    AssetObject() = default;
    AssetObject(const AssetObject&) = default;
    AssetObject(AssetObject&&) noexcept = default;
    AssetObject& operator=(const AssetObject&) = default;
    AssetObject& operator=(AssetObject&&) noexcept = default;
};

}  // namespace engine

namespace engine::json {

// Data assets can be seen as AssetObject by the JSON converters that create and fill them.
template <class T>
    requires std::derived_from<T, AssetObject>
struct JsonViews<T> {
    using type = JsonViewList<AssetObject>;
};

}  // namespace engine::json
