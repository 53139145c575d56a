#pragma once

namespace plyfold {

// The weather's components and settings that scene files, templates and content may name.
class WeatherTypes {
public:
    static void Register();
};

}  // namespace plyfold
