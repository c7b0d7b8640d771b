#include "platform/shader_sources.h"

#include "platform/gl_api.h"

namespace plat::detail {

const char* const kSpriteVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aCol;
uniform vec2 uTarget;
out vec2 vUV;
out vec4 vCol;
void main() {
  vUV = aUV;
  vCol = aCol;
  gl_Position = vec4(aPos.x / uTarget.x * 2.0 - 1.0, 1.0 - aPos.y / uTarget.y * 2.0, 0.0, 1.0);
}
)";

const char* const kSpriteFragment = R"(
uniform sampler2D uTex;
in vec2 vUV;
in vec4 vCol;
out vec4 oCol;
void main() {
  vec4 tex = texture(uTex, vUV);
#if defined(PREMULTIPLIED)
  oCol = vec4(tex.rgb * tex.a, tex.a) * vCol;
#elif defined(PETAL)
  vec4 t = tex * vCol;
  oCol = vec4(mix(vec3(1.0), t.rgb, t.a), 1.0);
#elif defined(CUT_OUT)
  vec4 t = tex * vCol;
  if (t.a < 0.004) discard;
  oCol = vec4(t.rgb, 1.0);
#else
  oCol = tex * vCol;
#endif
}
)";

const char* SpriteShaderDefine(SpriteShader kind) {
  switch (kind) {
    case SpriteShader::kPremultiplied: return "#define PREMULTIPLIED\n";
    case SpriteShader::kPetal: return "#define PETAL\n";
    case SpriteShader::kCutOut: return "#define CUT_OUT\n";
    case SpriteShader::kStraight: break;
  }
  return "";
}

// Shading: the texture times the material colour, lit by its emissive part, a fixed
// ambient part and the point light; then linear fog by view depth.
const char* const kSceneVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
uniform mat4 uModel, uView, uProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out float vDepth;
void main() {
  vec4 w = uModel * vec4(aPos, 1.0);
  vWorld = w.xyz;
  vNormal = mat3(uModel) * aNormal;
  vUV = aUV;
  vec4 v = uView * w;
  vDepth = v.z;
  gl_Position = uProj * v;
}
)";

const char* const kSceneFragment = R"(
uniform sampler2D uTex;
uniform int uTextured, uLit, uFog;
uniform vec4 uColour;
uniform float uEmissive, uAmbient, uDiffuse, uPower;
uniform vec3 uSpecular, uLightPos, uAtten, uEye, uFogColour;
uniform float uLightRange;
uniform vec2 uFogRange;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in float vDepth;
out vec4 oCol;
void main() {
  vec4 base = (uTextured == 1 ? texture(uTex, vUV) : vec4(1.0)) * uColour;
  if (base.a < 0.004) discard;
  vec3 rgb = base.rgb;
  if (uLit == 1) {
    float light = 0.0;
    vec3 spec = vec3(0.0);
    vec3 toLight = uLightPos - vWorld;
    float d = length(toLight);
    if (uLightRange > 0.0 && d <= uLightRange) {
      float att = 1.0 / max(uAtten.x + uAtten.y * d + uAtten.z * d * d, 0.0001);
      vec3 n = normalize(vNormal);
      vec3 l = toLight / max(d, 0.0001);
      light = att * abs(dot(n, l));
      vec3 h = normalize(l + normalize(uEye - vWorld));
      spec = uSpecular * att * pow(abs(dot(n, h)), max(uPower, 1.0));
    }
    rgb = base.rgb * min(uEmissive + uAmbient + uDiffuse * light, 1.0) + spec;
  }
  if (uFog == 1) {
    float f = clamp((uFogRange.y - vDepth) / max(uFogRange.y - uFogRange.x, 0.0001), 0.0, 1.0);
    rgb = mix(uFogColour, rgb, f);
  }
  oCol = vec4(rgb, base.a);
}
)";

std::string ShaderText(const char* body, const char* defines) {
  return std::string(kShaderPrelude) + defines + body;
}

}  // namespace plat::detail
