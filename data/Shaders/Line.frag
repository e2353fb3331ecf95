#version 330 core
// Debug lines: each segment carries its own colour.
in vec2 vTexCoord;
in vec4 vColor;

out vec4 fragColor;

void main() {
  fragColor = vColor;
}
