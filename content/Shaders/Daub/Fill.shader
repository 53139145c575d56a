// Paint over the whole texture, or with a region map over the one region under the hit: the
// texels whose map value equals the map's value at "_HitUVPosition", only in the paint texture
// of the face side that was hit ("_IsForFrontFace" against "_HitFrontFace").
Shader "Daub/Fill"
Queue Overlay
Tag RenderType Opaque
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
Property _MainTex Texture white
Property _Texture Texture white
Property _Color Color 1 1 1 1
Property _Opacity Float 1
Property _Minimum Vector 0 0 0 0
Property _MapTex Texture black
Property _BackMapTex Texture black
Property _HasMap Float 0
Property _HasBackMap Float 0
Property _HitUVPosition Vector 0 0 0 0
Property _HitFrontFace Float 1

Common
VARYING vec2 v_uv;
End

Pass Fill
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
    float s = _Opacity;
    if (_HasMap > 0.5) {
        bool hitFront = _HitFrontFace > 0.5;
        if (hitFront != (_IsForFrontFace > 0.5)) s = 0.0;
        bool back = !hitFront && _HasBackMap > 0.5;
        vec4 region = back ? texture(_BackMapTex, _HitUVPosition.xy) : texture(_MapTex, _HitUVPosition.xy);
        vec4 here = back ? texture(_BackMapTex, v_uv) : texture(_MapTex, v_uv);
        // Region maps hold 8-bit ids: equal within half a step.
        if (any(greaterThan(abs(region - here), vec4(0.5 / 255.0)))) s = 0.0;
    }
    vec4 c = texture(_Texture, v_uv) * _Color;
    vec4 o = DaubBlend(dst, c, s);
    // Each fill moves every channel at least "_Minimum" towards the paint, so repeated soft fills
    // finish.
    if (s > 0.0) {
        vec4 target = DaubBlend(dst, c, 1.0);
        vec4 delta = o - dst;
        vec4 full = target - dst;
        o = dst + sign(full) * min(abs(full), max(abs(delta), _Minimum));
    }
    FragColor = o;
}
End
