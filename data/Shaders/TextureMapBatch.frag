#version 330 core
// TextureMap.frag with the tint and the inversion of each quad of a batch.
// Keep the two in step.
in vec3 vTexCoordInverse;
flat in vec4 vTint;

uniform sampler2D myTexture;

out vec4 fragColor;

void main() {
  vec4 texel = texture(myTexture, vTexCoordInverse.xy) * vTint;
  // Clear texels leave the depth buffer alone: the drawables go in list order, not by
  // depth, and a clear corner of a nearer picture must not hide what is drawn after it.
  if (texel.a < 0.004) discard;
  if (vTexCoordInverse.z > 0.5) texel.rgb = vec3(1.0) - texel.rgb;
  fragColor = texel;
}
