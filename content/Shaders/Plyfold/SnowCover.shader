// Snow gathering on the picture: a drift rising from the bottom edge with a soft, uneven top and
// a thinner rim of frost round the other edges. `_BottomThreshold` runs from 1 (no snow) to 0
// (the full drift).
Shader "Plyfold/SnowCover"
Queue Overlay
Tag RenderType Transparent
Property _BottomThreshold Float 1
Property _SnowColor Color 0.97 0.98 1 0.92
Property _DriftHeight Float 0.14
Property _FrostWidth Float 0.045

Common
VARYING vec2 v_uv;
End

Pass Forward
  Blend SrcAlpha OneMinusSrcAlpha
  ZWrite Off
  ZTest Always
  Cull Off
Vertex
void main() {
    v_uv = a_uv0;
    gl_Position = vec4(a_position.xy * 2.0, 0.0, 1.0);
}
End
Fragment
void main() {
    float cover = 1.0 - clamp(_BottomThreshold, 0.0, 1.0);
    if (cover <= 0.001) discard;
    float aspect = engine_TargetSize.x * engine_TargetSize.w;
    // Lengths in screen heights, so the drift is as high in landscape as in portrait.
    vec2 p = vec2(v_uv.x * aspect, v_uv.y);
    float wave = 0.75 + 0.18 * sin(p.x * 9.0) + 0.07 * sin(p.x * 23.0 + 1.3);
    float drift = cover * _DriftHeight * wave;
    float snow = 1.0 - smoothstep(drift - 0.01, drift, p.y);

    float edge = min(min(p.x, aspect - p.x), 1.0 - p.y);
    float rim = cover * _FrostWidth * (0.7 + 0.3 * sin(p.x * 31.0 + p.y * 29.0));
    float frost = (1.0 - smoothstep(rim * 0.3, rim, edge)) * 0.8;

    float shade = mix(0.9, 1.0, clamp(p.y / max(drift, 0.001), 0.0, 1.0));
    FragColor = vec4(_SnowColor.rgb * shade, _SnowColor.a * max(snow, frost));
}
End
