#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutSource.h"

namespace engine {

// Authored sizes for layout, over what the object's graphics would say (priority 1). Negative
// values: no opinion. ignoreLayout takes the object out of its parent group's layout.
class LayoutElement : public Component, public LayoutSource {
public:
    bool ignoreLayout = false;
    float minWidthValue = -1;
    float minHeightValue = -1;
    float preferredWidthValue = -1;
    float preferredHeightValue = -1;
    float flexibleWidthValue = -1;
    float flexibleHeightValue = -1;
    int priority = 1;

    float minWidth() const override { return minWidthValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }

    // Marks the layout above it after a change of the values.
    void SetDirty();

    template <class V>
    void Fields(V& v) {
        v.Field("ignoreLayout", ignoreLayout);
        v.Field("minWidth", minWidthValue);
        v.Field("minHeight", minHeightValue);
        v.Field("preferredWidth", preferredWidthValue);
        v.Field("preferredHeight", preferredHeightValue);
        v.Field("flexibleWidth", flexibleWidthValue);
        v.Field("flexibleHeight", flexibleHeightValue);
        v.Field("layoutPriority", priority);
    }

protected:
    void OnEnabled() override { SetDirty(); }
    void OnDisabled() override { SetDirty(); }
};

}  // namespace engine
