#version 330 core
// Untextured particles: one flat colour per particle.
in vec2 vTexCoord;
in vec4 vColor;

uniform vec4 vtxCol = vec4(1.0);

out vec4 fragColor;

void main() {
  fragColor = vtxCol;
}
