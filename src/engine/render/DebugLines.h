#pragma once

#include "engine/ui/Color.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

class Material;
class Mesh;

// World-space line segments that developers ask for while looking at positions, ranges and
// areas. Each segment stays for its duration on the game clock (scaled time, so a paused game
// keeps its lines) and is then dropped; a duration of 0 or less draws it in the next rendered
// frame only. Every camera that draws to the screen draws the live segments last, over the
// scene, as one mesh of the line topology; nothing is drawn while there is none, so the feature
// costs nothing in a game that never asks for it. Main thread only.
class DebugLines {
public:
    struct Segment {
        glm::vec3 start{0.0f};
        glm::vec3 end{0.0f};
        Color color;
        double expiresAt = 0;  // game time
        bool oneFrame = false;
        bool drawn = false;  // a one-frame segment that a frame already held
    };

    static DebugLines& Instance();

    void Add(const glm::vec3& start, const glm::vec3& end, const Color& color, double duration);
    // Drops every segment (the engine does at its end, so one test's lines never reach the next).
    void Clear();
    const std::vector<Segment>& segments() const { return segments_; }

    // Once per rendered frame, before the cameras: drops the segments whose time is up and the
    // one-frame segments an earlier frame held, and rebuilds the mesh when the set changed.
    // Returns the mesh every screen camera draws this frame, nullptr when there is nothing.
    const Mesh* PrepareFrame(double now);
    // Vertex colours, no lighting, depth tested so that the scene hides what lies behind it.
    const Material* material();

private:
    std::vector<Segment> segments_;
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    bool dirty_ = false;
};

}  // namespace engine
