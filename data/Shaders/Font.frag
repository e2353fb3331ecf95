#version 330 core
// Text: the one-channel font atlas gives coverage, the tint gives colour.
in vec2 vTexCoord;
in vec4 vColor;

uniform sampler2D myTexture;
uniform vec4 tint = vec4(1.0);
uniform int isInverse = 0;

out vec4 fragColor;

void main() {
  float coverage = texture(myTexture, vTexCoord).r;
  vec3 colour = isInverse != 0 ? vec3(1.0) - tint.rgb : tint.rgb;
  fragColor = vec4(colour, tint.a * coverage);
}
