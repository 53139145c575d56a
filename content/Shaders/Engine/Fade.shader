// A lit surface that fades: colour alpha times texture alpha, blended over what is behind,
// without writing depth. Smoothly shaded; receives the sun's shadow.
Shader "Engine/Fade"
Queue Transparent
Tag RenderType Transparent
Property _Color Color 1 1 1 1
Property _MainTex Texture white
Property _BaseColor Color 1 1 1 1
Property _Cull Float 2

Common
VARYING vec2 v_uv;
VARYING vec3 v_worldPos;
VARYING vec3 v_normal;
VARYING vec4 v_color;
End

Pass Forward
  Blend SrcAlpha OneMinusSrcAlpha
  ZWrite Off
  Cull [_Cull]
Vertex
void main() {
    v_uv = a_uv0;
    v_color = a_color * EngineInstanceColor();
    v_worldPos = EngineObjectToWorld(EngineObjectPosition());
    v_normal = EngineObjectToWorldNormal(EngineObjectNormal());
    gl_Position = EngineWorldToClip(v_worldPos);
}
End
Fragment
void main() {
    vec4 c = texture(_MainTex, EngineTransformTex(v_uv, _MainTex_ST)) * _Color * _BaseColor * v_color;
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    FragColor = vec4(c.rgb * EngineLambert(n, v_worldPos), c.a);
}
End
