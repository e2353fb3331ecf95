#version 330 core
// Meshes coloured per vertex.
in vec2 vTexCoord;
in vec4 vColor;

out vec4 fragColor;

void main() {
  fragColor = vColor;
}
