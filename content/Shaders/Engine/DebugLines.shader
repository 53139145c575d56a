// The engine's debug lines: vertex colour, no lighting, drawn over the scene but hidden by what
// stands in front of them; both directions of a line are one.
Shader "Engine/DebugLines"
Queue Overlay
Tag RenderType Transparent

Common
VARYING vec4 v_color;
End

Pass Forward
  Blend SrcAlpha OneMinusSrcAlpha
  ZWrite Off
  ZTest LEqual
  Cull Off
Vertex
void main() {
    v_color = a_color;
    gl_Position = EngineWorldToClip(EngineObjectToWorld(EngineObjectPosition()));
}
End
Fragment
void main() {
    FragColor = v_color;
}
End
