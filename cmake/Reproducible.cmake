# Builds that do not depend on where the tree lies: the source and build folders
# are written into objects (debug information, __FILE__ in assertions) under
# fixed names, so that two checkouts of one commit give identical binaries.
# GCC and clang try the prefix given last first: the build folder usually lies
# inside the source folder.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
                      "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
endif()
