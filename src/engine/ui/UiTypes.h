#pragma once

namespace engine {

// Makes the UI components known to scene files and object templates ("engine.Text",
// "engine.PictureText", "engine.Image", "engine.Canvas", "engine.CanvasScaler",
// "engine.CanvasGroup", "engine.Mask", "engine.RectMask", "engine.LayoutElement",
// "engine.HorizontalLayoutGroup", "engine.VerticalLayoutGroup", "engine.GridLayoutGroup",
// "engine.ContentSizeFitter", "engine.AspectRatioFitter", "engine.GradientEffect",
// "engine.UiRaycaster", "engine.Button", "engine.Toggle", "engine.Slider", "engine.InputField", "engine.ScrollView",
// "engine.EventTrigger", "engine.RawImage", "engine.Polyline"). Called at start-up; repeating it
// changes nothing.
class UiTypes {
public:
    static void Register();
};

}  // namespace engine
