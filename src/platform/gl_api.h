// The GL the back end draws with: OpenGL 3.3 core on the desktop, WebGL2 (OpenGL ES 3.0) in
// the browser. Both run the same shader sources; only the first lines differ.
#pragma once
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
// ES clears depth with a float.
inline void glClearDepth(double depth) { glClearDepthf(float(depth)); }
#else
#include <epoxy/gl.h>
#endif

namespace plat::detail {

// Put before every shader's source. ES has no default float precision in fragment shaders,
// and the game's coordinates need the full one in both stages.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kShaderPrelude = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
inline constexpr const char* kShaderPrelude = "#version 330 core\n";
#endif

}  // namespace plat::detail
