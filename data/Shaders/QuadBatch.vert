#version 330 core
// VertexTransform.vert for many quads in one draw: the same arithmetic, with the
// values a single draw sets as uniforms (model matrix, tint, texture offset and
// scale, inversion) read per instance. Keep the two in step.
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inTexCoord;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inModelColumn0;
layout(location = 4) in vec4 inModelColumn1;
layout(location = 5) in vec4 inModelColumn2;
layout(location = 6) in vec4 inModelColumn3;
layout(location = 7) in vec4 inTint;
layout(location = 8) in vec4 inTexTransform;  // offset x, y, scale x, y
layout(location = 9) in float inInverse;

uniform mat4 mtxViewProj;

out vec2 vTexCoord;
out vec4 vColor;
flat out vec4 vTint;
flat out int vInverse;

void main() {
  mat4 mtxModel = mat4(inModelColumn0, inModelColumn1, inModelColumn2, inModelColumn3);
  vec2 texTranslate = inTexTransform.xy;
  vec2 texScale = inTexTransform.zw;
  gl_Position = mtxViewProj * mtxModel * vec4(inPosition, 0.0, 1.0);
  vTexCoord = inTexCoord * texScale + texTranslate;
  vColor = inColor;
  vTint = inTint;
  vInverse = inInverse != 0.0 ? 1 : 0;
}
