#pragma once

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneReferences.h"
#include "engine/core/EnumInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace plyfold::devtools::WorldBuilding {

// The stored settings of the scatter painter level builders stamp templates onto the map models
// with. The stamping itself is an authoring tool outside the game; the component only keeps the
// brush, the palette and where the instances go.
class InstancePainter : public engine::Component {
public:
    enum class CollisionTest { RendererBounds = 0, ColliderBounds = 1, IgnoreCollision = 2 };

    int layerMask = 0;
    // Parent of the stamped instances: the component's own object unless the scene names one.
    engine::Ref<engine::GameObject> rootTransform;
    float brushRadius = 5.0f;
    float brushHeight = 10.0f;
    float brushDensity = 0.25f;
    float maxRandomRotation = 360.0f;
    float rotationStep = 90.0f;
    CollisionTest collisionTest = CollisionTest::RendererBounds;
    float maxIntersectionVolume = 0.0f;
    float maxSlope = 45.0f;
    bool randomizeAfterStamp = true;
    bool alignToNormal = true;
    bool followOnSurface = true;
    int selectedTemplateIndex = 0;
    std::vector<engine::AssetRef<engine::ObjectTemplate>> templatePallete;
    std::string templatePalleteSavePath = "Assets/WorldBuilding/Variations";

    template <class V>
    void Fields(V& v) {
        v.Field("layerMask", layerMask);
        v.Field("rootTransform", rootTransform);
        v.Field("brushRadius", brushRadius);
        v.Field("brushHeight", brushHeight);
        v.Field("brushDensity", brushDensity);
        v.Field("maxRandomRotation", maxRandomRotation);
        v.Field("rotationStep", rotationStep);
        v.Field("collisionTest", collisionTest);
        v.Field("maxIntersectionVolume", maxIntersectionVolume);
        v.Field("maxSlope", maxSlope);
        v.Field("randomizeAfterStamp", randomizeAfterStamp);
        v.Field("alignToNormal", alignToNormal);
        v.Field("followOnSurface", followOnSurface);
        v.Field("selectedTemplateIndex", selectedTemplateIndex);
        v.Field("templatePallete", templatePallete);
        v.Field("templatePalleteSavePath", templatePalleteSavePath);
    }

    // The palette's template at the selected index; an index past the palette goes back to the
    // first. None for a missing or empty palette.
    std::shared_ptr<engine::ObjectTemplate> SelectedTemplate();
    // Destroys every child of the component's object now, first child first.
    void DeleteChildren();

protected:
    void OnCreated() override;
};

}  // namespace plyfold::devtools::WorldBuilding

ENGINE_DESCRIBE_ENUM(plyfold::devtools::WorldBuilding::InstancePainter::CollisionTest, RendererBounds, ColliderBounds,
                     IgnoreCollision)
