#version 330 core
// Places a 2D vertex: clip = view-projection * model * (x, y, 0, 1).
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inTexCoord;
layout(location = 2) in vec4 inColor;

uniform mat4 mtxViewProj;
uniform mat4 mtxModel;
uniform vec2 texTranslate = vec2(0.0, 0.0);
uniform vec2 texScale = vec2(1.0, 1.0);

out vec2 vTexCoord;
out vec4 vColor;

void main() {
  gl_Position = mtxViewProj * mtxModel * vec4(inPosition, 0.0, 1.0);
  vTexCoord = inTexCoord * texScale + texTranslate;
  vColor = inColor;
}
