// One colour laid over the whole picture the camera drew, by its alpha: the rain's darkening and
// the snow's whitening. Drawn on a quad that hangs in front of the world camera; the quad only
// keeps it from being culled, the vertices cover the screen whatever the zoom or aspect.
Shader "Plyfold/ScreenTint"
Queue Overlay
Tag RenderType Transparent
Property _BaseColor Color 0 0 0 0

Pass Forward
  Blend SrcAlpha OneMinusSrcAlpha
  ZWrite Off
  ZTest Always
  Cull Off
Vertex
void main() {
    gl_Position = vec4(a_position.xy * 2.0, 0.0, 1.0);
}
End
Fragment
void main() {
    FragColor = _BaseColor;
}
End
