// A picture projected along the brush's forward axis, through the model's mesh laid out by its
// UVs; a line sweeps it. Faces towards the brush take "_Normal".x of it, faces away ".y".
Shader "Daub/Decal"
Queue Overlay
Tag RenderType Opaque
Keywords DAUB_LINE DAUB_QUAD
Property _Buffer Texture black
Property _BufferSize Vector 1 1 0 0
Property _BlendMode Int 0
Property _BlendColor Color 1 1 1 1
Property _BlendTexture Texture white
Property _BlendKernel Float 0
Property _BlendChannels Vector 1 1 1 1
Property _LocalMaskTexture Texture white
Property _LocalMaskChannel Vector 1 0 0 0
Property _IsForFrontFace Float 1
Property _In3D Float 1
Property _Position Vector 0 0 0 1
Property _EndPosition Vector 0 0 0 1
Property _Position2 Vector 0 0 0 1
Property _EndPosition2 Vector 0 0 0 1
Property _Matrix Matrix
Property _Direction Vector 0 0 1 0
Property _Color Color 1 1 1 1
Property _Opacity Float 1
Property _Hardness Float 3
Property _Wrapping Float 1
Property _Texture Texture white
Property _Shape Texture white
Property _ShapeChannel Vector 0 0 0 1
Property _Normal Vector 1 0 0.01 0
Property _TileTexture Texture white
Property _TileMatrix Matrix
Property _TileOpacity Float 0
Property _TileTransition Float 4
Property _MaskMatrix Matrix
Property _MaskTexture Texture white
Property _MaskChannel Vector 1 0 0 0
Property _MaskStretch Vector 1 1 0 0
Property _Size Float 0

Common
VARYING vec3 v_worldPos;
VARYING vec3 v_worldNormal;
End

Pass Paint
  Cull Off
  ZWrite Off
  ZTest Always
Vertex
void main() {
    v_worldPos = EngineObjectToWorld(EngineObjectPosition());
    v_worldNormal = EngineObjectToWorldNormal(EngineObjectNormal());
    gl_Position = EngineWorldToClip(v_worldPos);
}
End
Fragment
// The texel under this fragment before the command: "_Buffer" is a copy of the target.
vec4 DaubBuffer() { return texelFetch(_Buffer, ivec2(gl_FragCoord.xy), 0); }
vec2 DaubTexelUv() { return gl_FragCoord.xy / max(_BufferSize.xy, vec2(1.0)); }

// Mixes the paint colour `c` into `dst` with strength `s` (coverage x opacity) by "_BlendMode".
vec4 DaubBlend(vec4 dst, vec4 c, float s) {
    s *= dot(texture(_LocalMaskTexture, DaubTexelUv()), _LocalMaskChannel);
    float a = clamp(c.a * s, 0.0, 1.0);
    vec4 o = dst;
    int m = _BlendMode;
    if (m == 0 || m == 12 || m == 14) {
        o.a = a + dst.a * (1.0 - a);
        o.rgb = o.a > 0.0 ? (c.rgb * a + dst.rgb * dst.a * (1.0 - a)) / o.a : dst.rgb;
    } else if (m == 1) {
        o.a = dst.a + a * (1.0 - dst.a);
        o.rgb = o.a > 0.0 ? (dst.rgb * dst.a + c.rgb * a * (1.0 - dst.a)) / o.a : dst.rgb;
    } else if (m == 2) {
        o = c * s + dst * (1.0 - a);
    } else if (m == 3) {
        o = dst + c * a;
    } else if (m == 4) {
        o = dst + (vec4(1.0) - dst) * c * a;
    } else if (m == 5) {
        o = dst - c * a;
    } else if (m == 6) {
        o = dst - dst * c * a;
    } else if (m == 7 || m == 13) {
        o = mix(dst, c, s);
    } else if (m == 8 || m == 9) {
        o = mix(dst, texture(_BlendTexture, DaubTexelUv()) * _BlendColor, s);
    } else if (m == 10) {
        o.rgb = mix(dst.rgb, dst.rgb * c.rgb, a);
    } else if (m == 11) {
        ivec2 p = ivec2(gl_FragCoord.xy);
        ivec2 hi = ivec2(_BufferSize.xy) - 1;
        vec4 blur = (texelFetch(_Buffer, clamp(p + ivec2(1, 0), ivec2(0), hi), 0) +
                     texelFetch(_Buffer, clamp(p - ivec2(1, 0), ivec2(0), hi), 0) +
                     texelFetch(_Buffer, clamp(p + ivec2(0, 1), ivec2(0), hi), 0) +
                     texelFetch(_Buffer, clamp(p - ivec2(0, 1), ivec2(0), hi), 0)) * 0.25;
        o = mix(dst, blur, s);
    }
    return clamp(o, 0.0, 1.0);
}

void main() {
    vec4 dst = DaubBuffer();
    vec3 world = _In3D > 0.5 ? v_worldPos : vec3(DaubTexelUv(), 0.0);
    vec3 p = (_Matrix * vec4(world, 1.0)).xyz;
    vec3 a = _Position.xyz;
#if defined(DAUB_LINE) || defined(DAUB_QUAD)
    // The picture slides along the line: measure from the nearest point of it.
    vec3 ab = _EndPosition.xyz - a;
    float len = dot(ab.xy, ab.xy);
    float t = len > 0.0 ? clamp(dot(p.xy - a.xy, ab.xy) / len, 0.0, 1.0) : 0.0;
    a += ab * t;
#endif
    vec3 local = p - a;
    vec2 uv = local.xy * 0.5 + 0.5;
    float inside = all(greaterThanEqual(uv, vec2(0.0))) && all(lessThanEqual(uv, vec2(1.0))) ? 1.0 : 0.0;
    float depth = abs(local.z);
    float depthFade = depth >= 1.0 ? 0.0 : 1.0 - pow(depth, max(_Hardness, 0.0001));
    float facing = _In3D > 0.5 ? dot(normalize(v_worldNormal), -normalize(_Direction.xyz)) : 1.0;
    float side = facing >= 0.0 ? _Normal.x : _Normal.y;
    float shape = dot(texture(_Shape, uv), _ShapeChannel);
    vec4 c = texture(_Texture, uv) * _Color;
    FragColor = DaubBlend(dst, c, inside * depthFade * side * shape * _Opacity);
}
End
