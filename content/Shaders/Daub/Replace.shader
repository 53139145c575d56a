// Copies a picture over the whole paint texture, tinted ("_Conversion" 0), tinted and
// premultiplied by alpha (2), or untinted as a normal map (1): clears, replaces and undo steps.
Shader "Daub/Replace"
Queue Overlay
Tag RenderType Opaque
Property _MainTex Texture white
Property _Color Color 1 1 1 1
Property _Conversion Int 0

Common
VARYING vec2 v_uv;
End

Pass Replace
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
    vec4 c = texture(_MainTex, v_uv);
    if (_Conversion == 1) {
        FragColor = c;
    } else if (_Conversion == 2) {
        c *= _Color;
        FragColor = vec4(c.rgb * c.a, c.a);
    } else {
        FragColor = c * _Color;
    }
}
End
