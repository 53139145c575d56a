#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace plyfold {

// Content component: at its start, enables its keywords on the shared material of the mesh
// renderer on its object.
class SetShaderKeywords : public engine::Component {
public:
    std::vector<std::string> keywords;

    template <class V>
    void Fields(V& v) {
        v.Field("keywords", keywords);
    }

protected:
    void Start() override;
};

}  // namespace plyfold
