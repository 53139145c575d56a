// The weather's particles without a texture: a soft round flake, or (with `_Streak` 1) a thin
// upright streak the height of the particle, a rain drop seen falling. Vertex colour times
// `_Color`, alpha blended, no depth writes.
Shader "Plyfold/WeatherParticle"
Queue Transparent
Tag RenderType Transparent
Property _Color Color 1 1 1 1
Property _Streak Float 0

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
    vec2 d = v_uv - vec2(0.5);
    float flake = 1.0 - smoothstep(0.25, 0.5, length(d));
    float streak = (1.0 - smoothstep(0.03, 0.09, abs(d.x))) * (1.0 - smoothstep(0.2, 0.5, abs(d.y)));
    float a = mix(flake, streak, clamp(_Streak, 0.0, 1.0));
    if (a <= 0.004) discard;
    FragColor = vec4(v_color.rgb, v_color.a * a);
}
End
