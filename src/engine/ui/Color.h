#pragma once

namespace engine {

// A colour of the user interface: red, green, blue and opacity, each 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend bool operator==(const Color&, const Color&) = default;

    template <class V>
    void Fields(V& v) {
        v.Field("r", r);
        v.Field("g", g);
        v.Field("b", b);
        v.Field("a", a);
    }
};

}  // namespace engine
