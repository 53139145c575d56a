#pragma once

#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"

namespace plyfold {

// Reports when the renderer on this object comes into and out of the cameras' view.
class VisibilityListener : public engine::Component {
public:
    engine::rx::Subject<bool> OnVisibilityChanged;
    bool visible = false;  // false until the first report

protected:
    void OnCreated() override;
    void Teardown() override;

private:
    int token_ = 0;
};

}  // namespace plyfold
