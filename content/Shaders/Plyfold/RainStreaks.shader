// Rain falling across the screen: thin slanted streaks in two layers, the near one faster and
// brighter. `_RainAmount` is how many of the columns carry a streak (0 none, 0.2 a steady
// rain); the streaks keep their width in pixels of height, so portrait and landscape look alike.
Shader "Plyfold/RainStreaks"
Queue Overlay
Tag RenderType Transparent
Property _RainAmount Float 0
Property _StreakColor Color 0.86 0.91 1 0.5
Property _FallSpeed Float 3.5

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
float Hash(float n) {
    return fract(sin(n * 127.1 + 11.3) * 43758.5453);
}

// One layer of streaks: `columns` per screen height, each carrying at most one streak that
// falls and comes round again.
float StreakLayer(vec2 p, float columns, float speed, float seed, float share) {
    p.x += p.y * 0.12;  // a little wind
    float column = floor(p.x * columns);
    if (Hash(column + seed) > share) return 0.0;
    float across = fract(p.x * columns) - 0.5 - (Hash(column + seed + 3.0) - 0.5) * 0.6;
    float line = 1.0 - smoothstep(0.02, 0.08, abs(across));
    float phase = fract(p.y * 2.5 + engine_Time.x * speed * (0.8 + 0.4 * Hash(column + seed + 7.0)) +
                        Hash(column + seed + 13.0));
    float streak = smoothstep(0.0, 0.04, phase) * (1.0 - smoothstep(0.08, 0.3, phase));
    return line * streak;
}

void main() {
    float aspect = engine_TargetSize.x * engine_TargetSize.w;
    vec2 p = vec2(v_uv.x * aspect, v_uv.y);
    float share = clamp(_RainAmount * 3.0, 0.0, 1.0);
    float near = StreakLayer(p, 55.0, _FallSpeed, 0.0, share);
    float far = StreakLayer(p, 95.0, _FallSpeed * 0.7, 41.0, share) * 0.55;
    FragColor = vec4(_StreakColor.rgb, _StreakColor.a * clamp(near + far, 0.0, 1.0));
}
End
