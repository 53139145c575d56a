// Colour times texture (and vertex colour), no lighting. Answers to both naming conventions of
// the main colour and texture (_Color/_MainTex and _BaseColor/_BaseMap).
Shader "Engine/Unlit"
Queue Geometry
Tag RenderType Opaque
Keywords _ALPHATEST_ON
Property _Color Color 1 1 1 1
Property _MainTex Texture white
Property _BaseColor Color 1 1 1 1
Property _BaseMap Texture white
Property _Cutoff Float 0.5
Property _SrcBlend Float 1
Property _DstBlend Float 0
Property _ZWrite Float 1
Property _Cull Float 2

Common
VARYING vec2 v_uv;
VARYING vec4 v_color;

vec4 UnlitColor() {
    return texture(_MainTex, EngineTransformTex(v_uv, _MainTex_ST)) *
           texture(_BaseMap, EngineTransformTex(v_uv, _BaseMap_ST)) * _Color * _BaseColor * v_color;
}
End

Pass Forward
  Blend [_SrcBlend] [_DstBlend]
  ZWrite [_ZWrite]
  Cull [_Cull]
Vertex
void main() {
    v_uv = a_uv0;
    v_color = a_color * EngineInstanceColor();
    gl_Position = EngineWorldToClip(EngineObjectToWorld(EngineObjectPosition()));
}
End
Fragment
void main() {
    vec4 c = UnlitColor();
#ifdef _ALPHATEST_ON
    if (c.a < _Cutoff) discard;
#endif
    FragColor = c;
}
End

Pass ShadowCaster
  LightMode SHADOWCASTER
  Cull [_Cull]
Vertex
void main() {
    v_uv = a_uv0;
    v_color = a_color * EngineInstanceColor();
    gl_Position = EngineWorldToClip(EngineObjectToWorld(EngineObjectPosition()));
}
End
Fragment
void main() {
#ifdef _ALPHATEST_ON
    if (UnlitColor().a < _Cutoff) discard;
#endif
    FragColor = vec4(1.0);
}
End
