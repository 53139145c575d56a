/*
 * Builds each piece of equipment as a small GLB from two paper meshes, a main and an accent one,
 * each with its own flat colour. The name picks the branch that fills the meshes and may replace
 * the default colours; the shared end then turns both into primitives of one mesh on a body node
 * below the root.
 */
#include "modelgen/EquipmentModels.h"

#include "modelgen/GltfBuilder.h"
#include "modelgen/PaperMesh.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace plyfold::modelgen {

namespace {

constexpr glm::vec4 kRed(0.84f, 0.33f, 0.30f, 1.0f);
constexpr glm::vec4 kGold(0.95f, 0.76f, 0.30f, 1.0f);
constexpr glm::vec4 kBlue(0.33f, 0.52f, 0.80f, 1.0f);
constexpr glm::vec4 kCream(0.96f, 0.93f, 0.84f, 1.0f);

// Corners of a horizontal polygon, starting at +x and turning towards +z; the first corner is not
// repeated at the end. The phase is counted in sides, so 0.5 turns the polygon by half a side.
std::vector<glm::vec3> Ring(const glm::vec3& centre, float r, int sides, float phase = 0.0f) {
    std::vector<glm::vec3> ring;
    for (int i = 0; i < sides; ++i) {
        const float a = glm::two_pi<float>() * (static_cast<float>(i) + phase) / static_cast<float>(sides);
        ring.push_back(centre + glm::vec3(std::cos(a) * r, 0.0f, std::sin(a) * r));
    }
    return ring;
}

}  // namespace

const std::vector<std::string>& EquipmentModels::Names() {
    static const std::vector<std::string> names{"paper_party_hat", "paper_crown", "paper_bow", "paper_backpack"};
    return names;
}

std::vector<uint8_t> EquipmentModels::Equipment(const std::string& name) {
    GltfBuilder b;
    const int root = b.AddNode(name);
    const int body = b.AddNode(name + "_body", root);
    PaperMesh main, accent;
    glm::vec4 mainColor = kRed, accentColor = kCream;
    if (name == "paper_party_hat") {
        main.AddPyramid(Ring({0, 0, 0}, 0.05f, 7), {0, 0.14f, 0});
        accent.AddPyramid(Ring({0, 0.14f, 0}, 0.015f, 5), {0, 0.165f, 0});
        accentColor = kGold;
    } else if (name == "paper_crown") {
        main.AddLoft(Ring({0, 0, 0}, 0.055f, 8), Ring({0, 0.035f, 0}, 0.055f, 8));
        const auto rim = Ring({0, 0.035f, 0}, 0.055f, 5);
        for (size_t i = 0; i < rim.size(); ++i) {
            const glm::vec3 a = rim[i], c = rim[(i + 1) % rim.size()];
            // One triangular point per rim edge, its tip 0.04 above the middle of the edge; the
            // modulo joins the last corner to the first. The sum of two corners points outwards
            // only because the ring is centred on the y axis, and dropping its y keeps the normal
            // level.
            main.AddSheet({a, c, (a + c) * 0.5f + glm::vec3(0, 0.04f, 0)}, glm::normalize((a + c) * glm::vec3(1, 0, 1)), 0.003f);
        }
        mainColor = kGold;
        accent.AddPyramid(Ring({0.055f, 0.02f, 0}, 0.008f, 4), {0.065f, 0.02f, 0});
        accentColor = kRed;
    } else if (name == "paper_bow") {
        main.AddSheet({{0, 0, 0}, {0.07f, 0.035f, 0}, {0.07f, -0.035f, 0}}, {0, 0, 1}, 0.004f);
        // The left wing is the right one turned half round z, so both list their corners in the
        // same direction.
        main.AddSheet({{0, 0, 0}, {-0.07f, -0.035f, 0}, {-0.07f, 0.035f, 0}}, {0, 0, 1}, 0.004f);
        accent.AddLoft(Ring({0, -0.012f, 0}, 0.014f, 5), Ring({0, 0.012f, 0}, 0.014f, 5));
        // Any name without a branch above ends here, so a new entry in Names needs its own branch
        // before this one.
        mainColor = kBlue;
    } else {  // paper_backpack
        main.AddLoft({{-0.05f, 0, -0.035f}, {0.05f, 0, -0.035f}, {0.05f, 0, 0.035f}, {-0.05f, 0, 0.035f}},
                     {{-0.045f, 0.08f, -0.03f}, {0.045f, 0.08f, -0.03f}, {0.045f, 0.08f, 0.03f}, {-0.045f, 0.08f, 0.03f}});
        // The flap starts 0.001 in front of the pack's top edge and leans out to 0.04, which keeps
        // the two surfaces from coinciding.
        accent.AddSheet({{-0.045f, 0.08f, 0.031f}, {0.045f, 0.08f, 0.031f}, {0, 0.035f, 0.04f}}, {0, 0, 1}, 0.003f);
        mainColor = kBlue;
        accentColor = kGold;
    }
    b.AttachMesh(body, b.AddMesh(name, {main.ToPrimitive(b.AddMaterial("PaperMain", mainColor), false),
                                        accent.ToPrimitive(b.AddMaterial("PaperAccent", accentColor), false)}));
    return b.Glb();
}

}  // namespace plyfold::modelgen
