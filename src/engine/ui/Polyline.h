#pragma once

#include "engine/ui/Graphic.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

// A line through points in its rectangle's units (or fractions of the rectangle when
// relativeSize), `thickness` wide, with mitred joins (limited, so a sharp turn does not spike).
class Polyline : public Graphic {
public:
    const std::vector<glm::vec2>& points() const { return points_; }
    void set_points(std::vector<glm::vec2> points);
    float thickness() const { return thickness_; }
    void set_thickness(float t);
    bool relativeSize() const { return relative_; }
    void set_relativeSize(bool v);
    bool loop() const { return loop_; }
    void set_loop(bool v);

protected:
    void OnPopulateMesh(UiMesh& mesh) override;

private:
    std::vector<glm::vec2> points_;
    float thickness_ = 2.0f;
    bool relative_ = false;
    bool loop_ = false;
};

}  // namespace engine
