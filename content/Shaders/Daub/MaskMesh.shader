// White wherever a mesh covers its UV layout: the mask of the change counters.
Shader "Daub/MaskMesh"
Queue Overlay
Tag RenderType Opaque

Pass Mask
  Cull Off
  ZWrite Off
  ZTest Always
Vertex
void main() {
    gl_Position = EngineWorldToClip(EngineObjectToWorld(EngineObjectPosition()));
}
End
Fragment
void main() {
    FragColor = vec4(1.0);
}
End
