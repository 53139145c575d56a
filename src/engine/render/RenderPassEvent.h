#pragma once

#include "engine/core/EnumInfo.h"

namespace engine {

// Where in a camera's drawing a renderer feature's pass runs. The values leave room between the
// points so that passes can be ordered finely; passes of equal event keep their order of
// enqueueing. Up to BeforeRenderingOpaques a pass runs after the camera's clear, before any
// geometry; from AfterRenderingOpaques up to BeforeRenderingTransparents between the opaque and
// the transparent queues; later ones after all of the camera's geometry.
enum class RenderPassEvent : int {
    BeforeRendering = 0,
    BeforeRenderingShadows = 50,
    AfterRenderingShadows = 100,
    BeforeRenderingPrePasses = 150,
    AfterRenderingPrePasses = 200,
    BeforeRenderingOpaques = 250,
    AfterRenderingOpaques = 300,
    BeforeRenderingSkybox = 350,
    AfterRenderingSkybox = 400,
    BeforeRenderingTransparents = 450,
    AfterRenderingTransparents = 500,
    BeforeRenderingPostProcessing = 550,
    AfterRenderingPostProcessing = 600,
    AfterRendering = 1000,
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::RenderPassEvent, BeforeRendering, BeforeRenderingShadows, AfterRenderingShadows,
                     BeforeRenderingPrePasses, AfterRenderingPrePasses, BeforeRenderingOpaques, AfterRenderingOpaques,
                     BeforeRenderingSkybox, AfterRenderingSkybox, BeforeRenderingTransparents,
                     AfterRenderingTransparents, BeforeRenderingPostProcessing, AfterRenderingPostProcessing,
                     AfterRendering)
