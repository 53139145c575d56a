#pragma once

namespace plyfold {

// The appearance components and settings assets that scene files, templates and content name.
class AppearanceTypes {
public:
    static void Register();
};

}  // namespace plyfold
