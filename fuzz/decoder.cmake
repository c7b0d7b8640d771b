# The fuzz build decodes music through libogg and libvorbis built under the sanitizers by
# fuzz/build_decoder.sh, linked by path under the target name the platform layer links; the
# game's other builds keep the system's libraries.
set(QV_FUZZ_DECODER "" CACHE PATH "Where fuzz/build_decoder.sh installed the sanitized decoder")
if(NOT EXISTS "${QV_FUZZ_DECODER}/lib/libvorbisfile.a")
  message(FATAL_ERROR "No sanitized decoder in '${QV_FUZZ_DECODER}': build it with fuzz/build_decoder.sh (fuzz/run.sh does)")
endif()
add_library(PkgConfig::VORBISFILE INTERFACE IMPORTED)
set_target_properties(PkgConfig::VORBISFILE PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${QV_FUZZ_DECODER}/include"
  INTERFACE_LINK_LIBRARIES
  "${QV_FUZZ_DECODER}/lib/libvorbisfile.a;${QV_FUZZ_DECODER}/lib/libvorbis.a;${QV_FUZZ_DECODER}/lib/libogg.a;m")
