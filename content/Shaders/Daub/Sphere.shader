// Paint inside a sphere around a point, a capsule around a line or a slab around a quad, drawn
// through the model's mesh laid out by its UVs. Positions arrive in the brush's own space
// ("_Matrix" takes world positions there), where the brush has radius 1. With "_SCRATCH_TICKET"
// a texel changes only where the ticket's region map holds one of the picked colours.
Shader "Daub/Sphere"
Queue Overlay
Tag RenderType Opaque
Keywords DAUB_LINE DAUB_QUAD _SCRATCH_TICKET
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
Property _Color Color 1 1 1 1
Property _Opacity Float 1
Property _Hardness Float 1
Property _TileTexture Texture white
Property _TileMatrix Matrix
Property _TileOpacity Float 0
Property _TileTransition Float 4
Property _MaskMatrix Matrix
Property _MaskTexture Texture white
Property _MaskChannel Vector 1 0 0 0
Property _MaskStretch Vector 1 1 0 0
Property _Direction Vector 0 0 1 0
Property _UVPosition Vector 0 0 0 0
Property _Size Float 0
Property _ScratchTicketMapTex Texture white
Property _ScratchTicketBgColor Color 1 1 1 1
Property _ScratchTicketMapColors VectorArray 10

Common
VARYING vec3 v_worldPos;
End

Pass Paint
  Cull Off
  ZWrite Off
  ZTest Always
Vertex
void main() {
    v_worldPos = EngineObjectToWorld(EngineObjectPosition());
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

float SegmentDistance(vec3 p, vec3 a, vec3 b) {
    vec3 ab = b - a;
    float len = dot(ab, ab);
    float t = len > 0.0 ? clamp(dot(p - a, ab) / len, 0.0, 1.0) : 0.0;
    return length(p - (a + ab * t));
}

float TriangleDistance(vec3 p, vec3 a, vec3 b, vec3 c) {
    vec3 n = cross(b - a, c - a);
    float nn = dot(n, n);
    if (nn > 0.0) {
        vec3 q = p - n * (dot(p - a, n) / nn);
        bool inside = dot(cross(b - a, q - a), n) >= 0.0 && dot(cross(c - b, q - b), n) >= 0.0 &&
                      dot(cross(a - c, q - c), n) >= 0.0;
        if (inside) return length(p - q);
    }
    return min(SegmentDistance(p, a, b), min(SegmentDistance(p, b, c), SegmentDistance(p, c, a)));
}

void main() {
    vec4 dst = DaubBuffer();
    vec3 world = _In3D > 0.5 ? v_worldPos : vec3(DaubTexelUv(), 0.0);
    vec3 p = (_Matrix * vec4(world, 1.0)).xyz;
#if defined(DAUB_QUAD)
    float d = min(TriangleDistance(p, _Position.xyz, _EndPosition.xyz, _EndPosition2.xyz),
                  TriangleDistance(p, _Position.xyz, _EndPosition2.xyz, _Position2.xyz));
#elif defined(DAUB_LINE)
    float d = SegmentDistance(p, _Position.xyz, _EndPosition.xyz);
#else
    float d = length(p - _Position.xyz);
#endif
    float coverage = d >= 1.0 ? 0.0 : 1.0 - pow(clamp(d, 0.0, 1.0), max(_Hardness, 0.0001));
    vec4 c = _Color;
    if (_TileOpacity > 0.0) {
        vec2 tileUv = (_TileMatrix * vec4(world, 1.0)).xy;
        c *= mix(vec4(1.0), texture(_TileTexture, tileUv), _TileOpacity);
    }
#if defined(_SCRATCH_TICKET)
    // The map pixel under this texel, read exactly: filtering would blend region colours at
    // their borders. Colours come from 8-bit pictures, so a quarter step tells them apart.
    ivec2 mapSize = textureSize(_ScratchTicketMapTex, 0);
    ivec2 mapPixel = clamp(ivec2(floor(DaubTexelUv() * vec2(mapSize))), ivec2(0), mapSize - 1);
    vec4 region = texelFetch(_ScratchTicketMapTex, mapPixel, 0);
    const float kSame = 0.25 / 255.0;
    bool picked = false;
    if (any(greaterThan(abs(region - _ScratchTicketBgColor), vec4(kSame)))) {
        for (int i = 0; i < 10; ++i)
            if (all(lessThanEqual(abs(region - _ScratchTicketMapColors[i]), vec4(kSame)))) picked = true;
    }
    if (!picked) coverage = 0.0;
#endif
    FragColor = DaubBlend(dst, c, coverage * _Opacity);
}
End
