#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Mesh;

// Built-in shapes with normals, tangents and UV0, centred on the origin, front faces clockwise
// as seen from outside (the engine's winding): a 1 m cube, a sphere of 0.5 m radius, a 10 m x
// 10 m ground plane facing +y, a 1 m quad facing -z (towards a camera looking down +z), and a
// cylinder of 0.5 m radius and 2 m height along +y with flat caps.
class Primitives {
public:
    static std::shared_ptr<Mesh> Cube(float size = 1.0f);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    static std::shared_ptr<Mesh> Plane(float size = 10.0f, int subdivisions = 10);
    static std::shared_ptr<Mesh> Quad(float size = 1.0f);
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    // The shared shape of a name: "Builtin/Cube", "Builtin/Sphere", "Builtin/Plane",
    // "Builtin/Quad", "Builtin/Cylinder"; nullptr for any other.
    static std::shared_ptr<Mesh> Named(std::string_view name);
};

}  // namespace engine
