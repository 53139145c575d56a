// Sprites, UI and particles: texture times vertex colour times tint, alpha blended, both faces,
// no depth writes.
Shader "Engine/Sprite"
Queue Transparent
Tag RenderType Transparent
Property _Color Color 1 1 1 1
Property _MainTex Texture white

Common
VARYING vec2 v_uv;
VARYING vec4 v_color;
End

Pass Forward
  Blend SrcAlpha OneMinusSrcAlpha
  ZWrite Off
  Cull Off
Vertex
void main() {
    v_uv = a_uv0;
    v_color = a_color * EngineInstanceColor() * _Color;
    gl_Position = EngineWorldToClip(EngineObjectToWorld(EngineObjectPosition()));
}
End
Fragment
void main() {
    FragColor = texture(_MainTex, EngineTransformTex(v_uv, _MainTex_ST)) * v_color;
}
End
