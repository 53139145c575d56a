/*
 * Builds simple meshes from code. Each shape adds vertices and triangles to a Builder, which turns
 * each triangle to face outward and hands the arrays to a Mesh in Finish. The cube, plane and quad
 * are made of flat grids, while the sphere and cylinder place their vertices by angle. Named keeps
 * one shared mesh per built-in name behind a mutex.
 */
#include "engine/render/Primitives.h"

#include "engine/render/Mesh.h"

#include <glm/gtc/constants.hpp>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
namespace {

// Collects one shape. The three vertex arrays grow together in Vertex, so an index means the same
// vertex in each; Finish moves them out, so a Builder serves for one mesh.
struct Builder {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;

    // Returns the new vertex's index, for use in Triangle.
    uint32_t Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<uint32_t>(positions.size() - 1);
    }
    // A triangle whose front (clockwise from outside: cross(b - a, c - a) points out) faces `out`.
    void Triangle(uint32_t a, uint32_t b, uint32_t c, const glm::vec3& out) {
        // Callers may pass the corners in either order. For (0,0,0), (1,0,0), (0,1,0) the cross
        // product is (0,0,1); with `out` at (0,0,-1) the dot product is negative, so b and c are
        // swapped.
        glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        if (glm::dot(n, out) < 0.0f) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    std::shared_ptr<Mesh> Finish(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        // Positions go first because the normal, UV and index setters check against their count.
        // Tangents go last because they are computed from all of these.
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUVs(0, std::move(uvs));
        mesh->SetTriangles(indices);
        mesh->RecalculateTangents();
        return mesh;
    }
};

// A grid on the plane through `origin` spanned by u and v (full lengths), facing `normal`.
void Grid(Builder& b, const glm::vec3& origin, const glm::vec3& u, const glm::vec3& v, const glm::vec3& normal,
          int steps) {
    // The builder may already hold other grids, as for the cube, so indices are offset by what is
    // there.
    uint32_t first = static_cast<uint32_t>(b.positions.size());
    for (int j = 0; j <= steps; ++j)
        for (int i = 0; i <= steps; ++i) {
            float s = static_cast<float>(i) / static_cast<float>(steps);
            float t = static_cast<float>(j) / static_cast<float>(steps);
            // Subtracting 0.5 centres the grid on `origin`: s from 0 to 1 runs from -u/2 to +u/2.
            b.Vertex(origin + u * (s - 0.5f) + v * (t - 0.5f), normal, {s, t});
        }
    // A row has steps + 1 vertices: with 2 steps, at(1, 1) is first + 4.
    auto at = [&](int i, int j) { return first + static_cast<uint32_t>(j * (steps + 1) + i); };
    for (int j = 0; j < steps; ++j)
        for (int i = 0; i < steps; ++i) {
            // Both triangles of a cell share the diagonal from (i, j) to (i + 1, j + 1).
            b.Triangle(at(i, j), at(i, j + 1), at(i + 1, j + 1), normal);
            b.Triangle(at(i, j), at(i + 1, j + 1), at(i + 1, j), normal);
        }
}

}  // namespace

std::shared_ptr<Mesh> Primitives::Cube(float size) {
    Builder b;
    float h = size * 0.5f;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Six separate faces of four vertices each, 24 in all. Sharing the 8 corners would leave no
    // room for a flat normal and a full UV square per face.
    for (int a = 0; a < 3; ++a)
        for (float sign : {1.0f, -1.0f}) {
            glm::vec3 n = axes[a] * sign;
            // The other two axes span the face: for a = 1 (Y) they are Z and X.
            glm::vec3 u = axes[(a + 1) % 3] * size, v = axes[(a + 2) % 3] * size;
            Grid(b, n * h, u, v, n, 1);
        }
    return b.Finish("Cube");
}

std::shared_ptr<Mesh> Primitives::Sphere(float radius, int segments, int rings) {
    Builder b;
    // Fewer than 3 segments or 2 rings would enclose no volume.
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    for (int r = 0; r <= rings; ++r) {
        float v = static_cast<float>(r) / static_cast<float>(rings);
        float phi = v * glm::pi<float>();
        // The last column repeats the first position with u = 1 instead of 0; without it the final
        // strip would run the texture backwards from its last u to 0.
        for (int s = 0; s <= segments; ++s) {
            float u = static_cast<float>(s) / static_cast<float>(segments);
            float theta = u * glm::two_pi<float>();
            // Ring 0 is the bottom pole (0, -1, 0) and the last ring the top one, so v grows
            // upwards.
            glm::vec3 n(std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta));
            b.Vertex(n * radius, n, {u, v});
        }
    }
    auto at = [&](int s, int r) { return static_cast<uint32_t>(r * (segments + 1) + s); };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // The normals of two opposite corners add up to a vector pointing out of this patch,
            // enough to choose the winding.
            glm::vec3 out = b.normals[at(s, r)] + b.normals[at(s + 1, r + 1)];
            // At a pole two corners of the patch coincide, so the triangle that would have no area
            // is left out. With 3 segments and 2 rings this gives 6 triangles.
            if (r > 0) b.Triangle(at(s, r), at(s + 1, r), at(s + 1, r + 1), out);
            if (r < rings - 1) b.Triangle(at(s, r), at(s + 1, r + 1), at(s, r + 1), out);
        }
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> Primitives::Plane(float size, int subdivisions) {
    Builder b;
    // The plane lies in XZ and faces up; at least one step is needed, as Grid divides by the
    // count.
    Grid(b, glm::vec3(0.0f), {size, 0, 0}, {0, 0, size}, {0, 1, 0}, std::max(subdivisions, 1));
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> Primitives::Quad(float size) {
    Builder b;
    // Stands in XY and faces -Z.
    Grid(b, glm::vec3(0.0f), {size, 0, 0}, {0, size, 0}, {0, 0, -1}, 1);
    return b.Finish("Quad");
}

std::shared_ptr<Mesh> Primitives::Cylinder(float radius, float height, int segments) {
    Builder b;
    segments = std::max(segments, 3);
    float h = height * 0.5f;
    // The side: a ring of vertices at each end, with their own seam column for the UVs.
    for (int s = 0; s <= segments; ++s) {
        float u = static_cast<float>(s) / static_cast<float>(segments);
        float theta = u * glm::two_pi<float>();
        glm::vec3 n(std::cos(theta), 0.0f, std::sin(theta));
        b.Vertex(n * radius + glm::vec3(0, -h, 0), n, {u, 0});
        b.Vertex(n * radius + glm::vec3(0, h, 0), n, {u, 1});
    }
    for (int s = 0; s < segments; ++s) {
        // Vertices were added in bottom and top pairs: for s = 1 these are 2, 3 and, for the next
        // column, 4 and 5.
        auto lo = static_cast<uint32_t>(2 * s), hi = lo + 1, lo2 = lo + 2, hi2 = lo + 3;
        glm::vec3 out = b.normals[lo] + b.normals[lo2];
        b.Triangle(lo, hi, hi2, out);
        b.Triangle(lo, hi2, lo2, out);
    }
    // The caps, with flat normals of their own.
    for (float sign : {1.0f, -1.0f}) {
        glm::vec3 n(0, sign, 0);
        uint32_t centre = b.Vertex({0, sign * h, 0}, n, {0.5f, 0.5f});
        // The rim starts right after the centre vertex.
        uint32_t first = static_cast<uint32_t>(b.positions.size());
        for (int s = 0; s < segments; ++s) {
            float theta = static_cast<float>(s) / static_cast<float>(segments) * glm::two_pi<float>();
            glm::vec2 c(std::cos(theta), std::sin(theta));
            // Maps the unit circle into the UV square: -1 becomes 0 and 1 becomes 1.
            b.Vertex({c.x * radius, sign * h, c.y * radius}, n, c * 0.5f + 0.5f);
        }
        for (int s = 0; s < segments; ++s)
            b.Triangle(centre, first + static_cast<uint32_t>(s), first + static_cast<uint32_t>((s + 1) % segments), n);
    }
    return b.Finish("Cylinder");
}

// Callers of one name share one mesh, so an edit to it shows everywhere it is used;
// MeshFilter::mesh() gives a private copy.
std::shared_ptr<Mesh> Primitives::Named(std::string_view name) {
    static std::mutex mutex;
    // std::less<> lets find() take the string_view without building a string.
    static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> shapes;
    // Held while the shape is built too, so two threads asking for the same name don't both make
    // it.
    std::lock_guard lock(mutex);
    if (auto it = shapes.find(name); it != shapes.end()) return it->second;
    std::shared_ptr<Mesh> mesh;
    if (name == "Builtin/Cube") mesh = Cube();
    else if (name == "Builtin/Sphere") mesh = Sphere();
    else if (name == "Builtin/Plane") mesh = Plane();
    else if (name == "Builtin/Quad") mesh = Quad();
    else if (name == "Builtin/Cylinder") mesh = Cylinder();
    // An unknown name returns null and is not stored.
    if (mesh) shapes.emplace(std::string(name), mesh);
    return mesh;
}

}  // namespace engine
