// Every shader the back end compiles, in one place: the desktop half compiles them as GLSL
// 3.30 core, the browser half as GLSL ES 3.00, and only the version line differs.
#pragma once
#include <string>

namespace plat::detail {

// The 2D sprite batch. Each fragment kind is a program of its own, free of branches:
// the pixel is the rasteriser's inner loop.
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
enum class SpriteShader : int {
  kStraight = 0,   // texel times vertex colour
  kPremultiplied,  // the texel premultiplied here, the vertex colour comes premultiplied
  kPetal,          // the backdrop's darkening petals: mix(1, src, a)
  kCutOut,         // no blending: transparent texels are cut out
};
constexpr int kSpriteShaderKinds = 4;
// The #define that selects a kind's part of kSpriteFragment.
const char* SpriteShaderDefine(SpriteShader kind);

// The 3D scene: perspective camera, material, one point light, linear fog.
extern const char* const kSceneVertex;
extern const char* const kSceneFragment;

// The source as this half's compiler takes it: the version line, `defines`, the body.
std::string ShaderText(const char* body, const char* defines = "");

}  // namespace plat::detail
