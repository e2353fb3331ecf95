#version 330 core
// Color.frag with the colour of each quad of a batch. Keep the two in step.
in vec3 vTexCoordInverse;
flat in vec4 vTint;

out vec4 fragColor;

void main() {
  fragColor = vTint;
}
