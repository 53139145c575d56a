#pragma once

#include "engine/render/RenderPassEvent.h"
#include "engine/ui/Color.h"

#include <string>

namespace engine {

class CommandBuffer;
class ScriptableRenderContext;
struct RenderingData;

// What to clear of the camera's target before a pass runs.
enum class ClearFlag { None = 0, Color = 1, Depth = 2, All = 3 };

// One step a renderer feature adds to a camera's drawing, run at its event. Passes are owned by
// their features and enqueued again for every camera and frame.
class ScriptableRenderPass {
public:
    virtual ~ScriptableRenderPass() = default;

    RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingOpaques;

    // Records and executes the pass's work through the context.
    virtual void Execute(ScriptableRenderContext& context, const RenderingData& data) = 0;
    // After the camera is drawn: hands back what the pass took for it (temporaries).
    virtual void FrameCleanup(CommandBuffer& buffer) { (void)buffer; }

    // The renderer clears the camera's target this way before Execute.
    void ConfigureClear(ClearFlag flag, const Color& color) {
        clearFlag_ = flag;
        clearColor_ = color;
    }
    ClearFlag clearFlag() const { return clearFlag_; }
    const Color& clearColor() const { return clearColor_; }

    // The name of the pass's command buffers.
    const std::string& profilingName() const { return profilingName_; }
    void set_profilingName(const std::string& name) { profilingName_ = name; }

private:
    ClearFlag clearFlag_ = ClearFlag::None;
    Color clearColor_{0, 0, 0, 1};
    std::string profilingName_;
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::ClearFlag, None, Color, Depth, All)
