#version 330 core
// VertexTransform.vert for many quads in one draw: the same arithmetic, with the
// values a single draw sets as uniforms (model matrix, tint, texture offset and
// scale, inversion) read from the batch's buffer, seven texels per quad, and the
// unit quad's corners from its vertex number (four a quad, in the order of the
// quad model's first, second, third and sixth vertex). Keep the two in step.
const vec2 kCorners[4] = vec2[4](vec2(-0.5, 0.5), vec2(-0.5, -0.5), vec2(0.5, -0.5), vec2(0.5, 0.5));
const vec2 kTexCoords[4] = vec2[4](vec2(0.0, 1.0), vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(1.0, 1.0));

uniform mat4 mtxViewProj;
uniform samplerBuffer quads;

// Texture coordinates and, in z, the inversion flag (0 or 1 at every corner, so it stays
// 0 or about 1 between them): one varying fewer for the rasteriser to set up.
out vec3 vTexCoordInverse;
flat out vec4 vTint;

void main() {
  int quad = gl_VertexID / 4 * 7;
  int corner = gl_VertexID % 4;
  mat4 mtxModel = mat4(texelFetch(quads, quad), texelFetch(quads, quad + 1), texelFetch(quads, quad + 2),
                       texelFetch(quads, quad + 3));
  vec4 texTransform = texelFetch(quads, quad + 5);
  vec2 texTranslate = texTransform.xy;
  vec2 texScale = texTransform.zw;
  vec2 inPosition = kCorners[corner];
  vec2 inTexCoord = kTexCoords[corner];
  gl_Position = mtxViewProj * mtxModel * vec4(inPosition, 0.0, 1.0);
  vTexCoordInverse.xy = inTexCoord * texScale + texTranslate;
  vTint = texelFetch(quads, quad + 4);
  vTexCoordInverse.z = texelFetch(quads, quad + 6).x != 0.0 ? 1.0 : 0.0;
}
