#pragma once

namespace plyfold {

// The outside services' components that scene files may hold.
class ServiceComponentTypes {
public:
    static void Register();
};

}  // namespace plyfold
