// Snow over what the camera drew: the picture frosted towards the snow colour (lit surfaces
// most), with two layers of flakes falling the way the world's down points on screen. The
// flakes are placed by the camera's pose ("_CamToWorld", set per camera by the snow feature),
// so they stay with the world as the camera pans instead of sliding with the screen.
Shader "Plyfold/ScreenSpaceSnow"
Queue Overlay
Tag RenderType Opaque
Property _MainTex Texture white
Property _CamToWorld Matrix
Property _SnowColor Color 0.95 0.97 1 1
Property _SnowCover Float 0.3
Property _FlakeAmount Float 0.85
Property _FlakeScale Float 12
Property _FallSpeed Float 0.25

Common
VARYING vec2 v_uv;
End

Pass Snow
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
float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

// One flake per cell of a grid `scale` cells high, at a random place in its cell.
float FlakeLayer(vec2 p, float scale, float seed) {
    vec2 q = p * scale;
    vec2 cell = floor(q);
    float h = Hash(cell + seed);
    if (h > 0.55) return 0.0;  // not every cell holds a flake
    vec2 centre = vec2(Hash(cell + seed + 17.0), Hash(cell + seed + 31.0)) * 0.6 + 0.2;
    float radius = 0.06 + 0.08 * Hash(cell + seed + 47.0);
    float d = length(fract(q) - centre);
    return 1.0 - smoothstep(radius * 0.5, radius, d);
}

void main() {
    vec4 scene = texture(_MainTex, v_uv);
    vec3 right = _CamToWorld[0].xyz;
    vec3 up = _CamToWorld[1].xyz;
    vec3 position = _CamToWorld[3].xyz;

    // The world's down as seen on screen; straight down when the camera looks along it.
    vec2 fall = vec2(dot(vec3(0.0, -1.0, 0.0), right), dot(vec3(0.0, -1.0, 0.0), up));
    fall = dot(fall, fall) < 1e-4 ? vec2(0.0, -1.0) : normalize(fall);

    float aspect = engine_TargetSize.x * engine_TargetSize.w;
    vec2 p = vec2(v_uv.x * aspect, v_uv.y);
    // Panning moves the flakes with the world.
    vec2 anchor = vec2(dot(position, right), dot(position, up)) * 0.02;
    float t = engine_Time.x * _FallSpeed;
    float near = FlakeLayer(p + anchor - fall * t + vec2(sin(t * 3.0 + p.y * 4.0) * 0.01, 0.0), _FlakeScale, 0.0);
    float far = FlakeLayer(p + anchor * 0.5 - fall * t * 0.6, _FlakeScale * 1.8, 101.0) * 0.7;
    float flakes = clamp((near + far) * _FlakeAmount, 0.0, 1.0);

    float light = dot(scene.rgb, vec3(0.299, 0.587, 0.114));
    vec3 frosted = mix(scene.rgb, _SnowColor.rgb, _SnowCover * smoothstep(0.25, 0.9, light));
    FragColor = vec4(mix(frosted, _SnowColor.rgb, flakes), scene.a);
}
End
