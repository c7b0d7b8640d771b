# The browser build's libraries, built by web/build_libs.sh into QV_WEB_SYSROOT. They are
# linked by path under the desktop build's target names: emscripten's -lSDL2 style flags
# would ask for its own ports, which it would try to download.
set(QV_WEB_SYSROOT "$ENV{WEB_SYSROOT}" CACHE PATH "Where web/build_libs.sh installed the browser build's libraries")
if(NOT EXISTS "${QV_WEB_SYSROOT}/lib/libSDL2.a")
  message(FATAL_ERROR "No browser libraries in '${QV_WEB_SYSROOT}': build them with web/build_libs.sh (make web does)")
endif()

function(qv_web_library target)
  add_library(${target} INTERFACE IMPORTED)
  list(TRANSFORM ARGN PREPEND "${QV_WEB_SYSROOT}/lib/")
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}"
                        INTERFACE_INCLUDE_DIRECTORIES
                        "${QV_WEB_SYSROOT}/include;${QV_WEB_SYSROOT}/include/SDL2;${QV_WEB_SYSROOT}/include/freetype2")
endfunction()

qv_web_library(PkgConfig::SDL2 libSDL2.a)
qv_web_library(PkgConfig::SDL2MIXER libSDL2_mixer.a)
qv_web_library(PkgConfig::SDL2TTF libSDL2_ttf.a libfreetype.a)
qv_web_library(PkgConfig::FREETYPE libfreetype.a)
qv_web_library(PkgConfig::VORBISFILE libvorbisfile.a libvorbis.a libogg.a)
# WebGL2 comes with the compiler; stb and glm are header-only (their implementations are
# compiled in the web half of the platform).
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
add_library(PkgConfig::STB INTERFACE IMPORTED)
set_target_properties(PkgConfig::STB PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
                      "${QV_WEB_SYSROOT}/include;${QV_WEB_SYSROOT}/include/stb")
