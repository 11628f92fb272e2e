# fast_float, header-only, from the build machine's /usr/include (Debian's
# libfast-float-dev). A cross toolchain such as emscripten must not see the rest
# of /usr/include, so its headers are copied into a folder of their own.
find_path(FAST_FLOAT_INCLUDE_DIR fast_float/fast_float.h
  PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(_brixo_fast_float_copy "${CMAKE_BINARY_DIR}/fast_float_include")
file(COPY "${FAST_FLOAT_INCLUDE_DIR}/fast_float" DESTINATION "${_brixo_fast_float_copy}")
add_library(brixo_fast_float INTERFACE)
target_include_directories(brixo_fast_float SYSTEM INTERFACE "${_brixo_fast_float_copy}")
