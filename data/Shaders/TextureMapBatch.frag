#version 330 core
// TextureMap.frag with the tint and the inversion of each quad of a batch.
// Keep the two in step.
in vec2 vTexCoord;
flat in vec4 vTint;
flat in int vInverse;

uniform sampler2D myTexture;

out vec4 fragColor;

void main() {
  vec4 texel = texture(myTexture, vTexCoord) * vTint;
  if (vInverse != 0) texel.rgb = vec3(1.0) - texel.rgb;
  fragColor = texel;
}
