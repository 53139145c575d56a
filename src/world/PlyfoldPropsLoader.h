#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/ModelMarkerData.h"

#include <functional>
#include <vector>

namespace plyfold {

class ModelMarkerDataHolder;

// Fills a model with props: copies of the markers' templates taken from the object pool and
// placed at the markers of the holder on the loader's own object. The loader tracks what it made
// until it gives the props back.
class PlyfoldPropsLoader : public engine::Component {
public:
    using PropsCallback = std::function<void(const ModelMarkerData& marker, engine::GameObject& prop)>;

    // The props made by this loader and not yet released. A template may store props made at
    // authoring time here (the box's sea); the creation hook forgets them.
    std::vector<engine::Ref<engine::GameObject>> props;
    ModelMarkerDataHolder* modelMarkerDataHolder = nullptr;
    PropsCallback propsModifier;

    // Warms one pool per template name for the Props and FacilityProps markers, sized by the
    // number of markers that use it.
    void PreloadProps();
    // A prop for the marker, placed by its position type; none without a template.
    virtual engine::GameObject* CreateProps(const ModelMarkerData& marker);
    void RemoveProps(engine::GameObject* prop);
    void ClearProps();
    // Authoring aid: clears the props and makes those whose template name contains "sea".
    void LoadPropsAtEditorTime();
    void SetPropsModifier(PropsCallback callback) { propsModifier = std::move(callback); }

    template <class V>
    void Fields(V& v) {
        v.Field("props", props);
    }

protected:
    void OnCreated() override;
    // The plain creation, whatever a subclass does in CreateProps.
    engine::GameObject* CreatePropsBase(const ModelMarkerData& marker);
};

}  // namespace plyfold
