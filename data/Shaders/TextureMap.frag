#version 330 core
// Sprites, tile maps, skeletons and textured particles: texture times tint,
// optionally with the colour inverted.
in vec2 vTexCoord;
in vec4 vColor;

uniform sampler2D myTexture;
uniform vec4 tint = vec4(1.0);
uniform int isInverse = 0;

out vec4 fragColor;

void main() {
  vec4 texel = texture(myTexture, vTexCoord) * tint;
  // Clear texels leave the depth buffer alone: the drawables go in list order, not by
  // depth, and a clear corner of a nearer picture must not hide what is drawn after it.
  if (texel.a < 0.004) discard;
  if (isInverse != 0) texel.rgb = vec3(1.0) - texel.rgb;
  fragColor = texel;
}
