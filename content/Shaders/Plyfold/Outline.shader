// The rim drawn around icons: the model's silhouette in the outline colour, drawn once per
// direction of `_OutlineOffset` shifted by `_OutlineWidth` pixels of the target, under the model.
// Offsetting on the screen keeps the band even on folded paper, whose flat faces give no normals
// to push a hull out along. With _ALPHATEST_ON the model's own picture (_MainTex) cuts the band
// where the model is cut out.
Shader "Plyfold/Outline"
Queue Geometry
Tag RenderType Opaque
Keywords _ALPHATEST_ON
Property _OutlineColor Color 1 1 1 1
Property _OutlineWidth Float 3
Property _OutlineOffset Vector 0 0 0 0
Property _MainTex Texture white
Property _Cutoff Float 0.5

Common
VARYING vec2 v_uv;
End

Pass Outline
  ZWrite Off
  Cull Off
Vertex
void main() {
    v_uv = a_uv0;
    vec4 clip = EngineWorldToClip(EngineObjectToWorld(EngineObjectPosition()));
    // Pixels to clip space: two units span the target.
    clip.xy += _OutlineOffset.xy * _OutlineWidth * 2.0 * engine_TargetSize.zw * clip.w;
    gl_Position = clip;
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
