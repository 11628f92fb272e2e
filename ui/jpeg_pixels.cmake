# The Qt-free core of the logo decoder, shared by the windows and the fuzzer.
find_package(JPEG REQUIRED)
add_library(brixo_jpeg_pixels STATIC
  "${CMAKE_CURRENT_LIST_DIR}/jpeg_pixels.cpp" "${CMAKE_CURRENT_LIST_DIR}/jpeg_pixels.h")
target_include_directories(brixo_jpeg_pixels PUBLIC "${PROJECT_SOURCE_DIR}")
target_link_libraries(brixo_jpeg_pixels PUBLIC JPEG::JPEG)
brixo_warnings(brixo_jpeg_pixels)
