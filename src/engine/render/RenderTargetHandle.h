#pragma once

#include "engine/render/RenderTargetIdentifier.h"

#include <string>

namespace engine {

// A render target named by the features that use it: a temporary texture by its name, or the
// camera's own colour target (the default, and CameraTarget).
class RenderTargetHandle {
public:
    RenderTargetHandle() = default;

    void Init(const std::string& name) {
        name_ = name;
        id_ = RenderTargetIdentifier::NameToId(name);
    }
    const std::string& name() const { return name_; }
    int id() const { return id_; }
    bool IsCameraTarget() const { return id_ == 0; }
    RenderTargetIdentifier Identifier() const {
        return IsCameraTarget() ? RenderTargetIdentifier::CameraTarget() : RenderTargetIdentifier::Temporary(id_);
    }

    static const RenderTargetHandle CameraTarget;

private:
    std::string name_;
    int id_ = 0;
};

inline const RenderTargetHandle RenderTargetHandle::CameraTarget{};

}  // namespace engine
