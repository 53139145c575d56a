// The folded-paper surface of animals, decorations and props: flat-shaded facets lit by the sun
// (with its shadow) and the ambient light, front and back sides with their own base, paper
// pattern and paint layers, an optional dirt layer, special paint that animates, wind sway and
// alpha clip. The model's vertex colours (facet tints) multiply the base; meshes without them
// read white. Render state comes from the material ("_SrcBlend", "_DstBlend", "_ZWrite",
// "_Cull"), so one material switches between opaque, cut-out and transparent.
Shader "Plyfold/Paper"
Queue Geometry
Tag RenderType Opaque
Keywords _ALPHATEST_ON _PLYFOLD_DIRT _WIND _SPECIAL_PAINT NEED_FACING _ALPHABLEND_ON _ALPHAPREMULTIPLY_ON
Property _Color Color 1 1 1 1
Property _BackColor Color 1 1 1 1
Property _MainTex Texture white
Property _BackTex Texture white
Property _AlbedoTex Texture white
Property _PaintableTex Texture clear
Property _PaintableBackTex Texture clear
Property _PaperTex Texture white
Property _PaperBackTex Texture white
Property _DirtTex Texture clear
Property _DirtBackTex Texture clear
Property _SpecialPaintMap Texture black
Property _SpecialPaintMapBack Texture black
Property _SpecialPaintType FloatArray 255
Property _Float4_0 VectorArray 255
Property _Float4_1 VectorArray 255
Property _Float4_2 VectorArray 255
Property _Cutoff Float 0.5
Property _AlphaClip Float 0
Property _Surface Float 0
Property _SrcBlend Float 1
Property _DstBlend Float 0
Property _ZWrite Float 1
Property _Cull Float 0
Property _WindStrength Float 0.03
Property _WindSpeed Float 1.5

Common
VARYING vec2 v_uv;
VARYING vec3 v_worldPos;
VARYING vec4 v_color;

vec3 PaperWorldPosition() {
    vec3 p = EngineObjectPosition();
    vec3 world = EngineObjectToWorld(p);
#ifdef _WIND
    // Higher parts of the model sway more.
    float sway = sin(engine_Time.x * _WindSpeed + world.x * 0.7 + world.z * 0.5);
    world.xz += vec2(sway, sway * 0.5) * _WindStrength * max(p.y, 0.0);
#endif
    return world;
}

// The base colour of the side seen, with its paper pattern and paint.
vec4 PaperBase(bool front) {
    vec4 base = front ? texture(_MainTex, EngineTransformTex(v_uv, _MainTex_ST)) * _Color
                      : texture(_BackTex, EngineTransformTex(v_uv, _BackTex_ST)) * _BackColor;
    return base;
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
    v_worldPos = PaperWorldPosition();
    gl_Position = EngineWorldToClip(v_worldPos);
}
End
Fragment
vec3 HueToRgb(float h) {
    vec3 k = abs(fract(h + vec3(0.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0) - 1.0;
    return clamp(k, 0.0, 1.0);
}

// Slot modes: 1 simple, 2 horizontal, 3 vertical, 4 distance and 5 clockwise transitions
// between the slot's two colours, 6 rainbow; x of _Float4_0 is the frequency.
vec3 SpecialPaint(int slot, vec3 base) {
    float mode = _SpecialPaintType_At(slot);
    if (mode < 0.5) return base;
    float t = engine_Time.x * _Float4_0[slot].x;
    if (mode > 5.5) return HueToRgb(fract(t + v_uv.x + v_uv.y));
    float phase = 0.0;
    if (mode > 4.5) phase = atan(v_uv.y - 0.5, v_uv.x - 0.5) / 6.2831853;
    else if (mode > 3.5) phase = -length(v_uv - 0.5);
    else if (mode > 2.5) phase = v_uv.y;
    else if (mode > 1.5) phase = v_uv.x;
    float k = 0.5 + 0.5 * sin(6.2831853 * (t - phase));
    return mix(_Float4_1[slot].rgb, _Float4_2[slot].rgb, k);
}

void main() {
    bool front = gl_FrontFacing;
    vec4 base = PaperBase(front) * v_color;
    base.rgb *= texture(_AlbedoTex, EngineTransformTex(v_uv, _AlbedoTex_ST)).rgb;
    base.rgb *= front ? texture(_PaperTex, EngineTransformTex(v_uv, _PaperTex_ST)).rgb
                      : texture(_PaperBackTex, EngineTransformTex(v_uv, _PaperBackTex_ST)).rgb;
    vec4 paint = front ? texture(_PaintableTex, v_uv) : texture(_PaintableBackTex, v_uv);
    base.rgb = mix(base.rgb, paint.rgb, paint.a);
#ifdef _SPECIAL_PAINT
    float code = front ? texture(_SpecialPaintMap, v_uv).r : texture(_SpecialPaintMapBack, v_uv).r;
    int slot = int(floor(code * 255.0 + 0.5)) - 1;
    if (slot >= 0 && slot < 255) base.rgb = SpecialPaint(slot, base.rgb);
#endif
#ifdef _PLYFOLD_DIRT
    vec4 dirt = front ? texture(_DirtTex, v_uv) : texture(_DirtBackTex, v_uv);
    base.rgb = mix(base.rgb, dirt.rgb, dirt.a);
#endif
#ifdef _ALPHATEST_ON
    if (base.a < _Cutoff) discard;
#endif
    // Flat facets: the normal of the triangle under the fragment, turned to the viewer.
    vec3 n = normalize(cross(dFdx(v_worldPos), dFdy(v_worldPos)));
    vec3 toViewer = engine_CameraPosition.w > 0.5 ? -engine_CameraForward.xyz : engine_CameraPosition.xyz - v_worldPos;
    if (dot(n, toViewer) < 0.0) n = -n;
    vec3 lit = base.rgb * EngineLambert(n, v_worldPos);
    FragColor = vec4(lit, _Surface > 0.5 ? base.a : 1.0);
}
End

Pass ShadowCaster
  LightMode SHADOWCASTER
  Cull Off
Vertex
void main() {
    v_uv = a_uv0;
    v_worldPos = PaperWorldPosition();
    gl_Position = EngineWorldToClip(v_worldPos);
}
End
Fragment
void main() {
#ifdef _ALPHATEST_ON
    if (PaperBase(gl_FrontFacing).a < _Cutoff) discard;
#endif
    FragColor = vec4(1.0);
}
End
