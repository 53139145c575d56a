// The rim drawn around icons: the model again, blown up along its normals and seen only from
// inside (front faces culled), so that only a band around the silhouette shows behind it. With
// _ALPHATEST_ON the model's own picture (_MainTex) cuts the band where the model is cut out.
Shader "Plyfold/Outline"
Queue Geometry
Tag RenderType Opaque
Keywords _ALPHATEST_ON
Property _OutlineColor Color 1 1 1 1
Property _OutlineWidth Float 0.03
Property _MainTex Texture white
Property _Cutoff Float 0.5

Common
VARYING vec2 v_uv;
End

Pass Outline
  ZWrite On
  Cull Front
Vertex
void main() {
    v_uv = a_uv0;
    vec3 p = EngineObjectPosition() + normalize(EngineObjectNormal()) * _OutlineWidth;
    gl_Position = EngineWorldToClip(EngineObjectToWorld(p));
}
End
Fragment
void main() {
#ifdef _ALPHATEST_ON
    if (texture(_MainTex, EngineTransformTex(v_uv, _MainTex_ST)).a < _Cutoff) discard;
#endif
    FragColor = _OutlineColor;
}
End
