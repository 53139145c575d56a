#pragma once

namespace plyfold {

// The store-specific extensions the service hands over with its controller. The game uses none of
// them; it only requires that the service provided them.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
};

}  // namespace plyfold
