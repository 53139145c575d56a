#pragma once

namespace plyfold {

// The advert types content may create: the placement settings asset, the two managers of the
// main scene and the desktop stand-in's advert page.
class AdvertTypes {
public:
    static void Register();
};

}  // namespace plyfold
