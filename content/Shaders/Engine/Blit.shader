// A plain copy of _MainTex over the whole target (Graphics.Blit and the screen's final copy).
Shader "Engine/Blit"
Queue Overlay
Tag RenderType Opaque
Property _MainTex Texture white

Common
VARYING vec2 v_uv;
End

Pass Copy
  Cull Off
  ZWrite Off
  ZTest Always
Vertex
void main() {
    v_uv = a_uv0;
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
End
Fragment
void main() {
    FragColor = texture(_MainTex, v_uv);
}
End
