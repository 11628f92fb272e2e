# Helpers shared by every folder's CMakeLists.

function(brixo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${BRIXO_WERROR}>:-Werror>)
endfunction()

# brixo_add_test(NAME name SOURCES ... [LIBS ...] [ENVIRONMENT VAR=value ...] [GTEST] [LABELS ...])
# GTEST registers every GoogleTest case as its own CTest test, unless ENVIRONMENT
# is given (discovered tests would receive only its first variable); otherwise the
# executable is one test (Qt Test). Widget tests run headless.
function(brixo_add_test)
  cmake_parse_arguments(ARG "GTEST" "NAME" "SOURCES;LIBS;ENVIRONMENT;LABELS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS})
  brixo_warnings(${ARG_NAME})
  set(environment "QT_QPA_PLATFORM=offscreen" ${ARG_ENVIRONMENT})
  if(ARG_GTEST AND NOT ARG_ENVIRONMENT)
    include(GoogleTest)
    gtest_discover_tests(${ARG_NAME}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "${environment}" LABELS "${ARG_LABELS}")
  else()
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "${environment}" LABELS "${ARG_LABELS}")
  endif()
endfunction()

# brixo_expose_headers(target folder)
# The target's users reach the headers of the source folder <folder> as
# "<folder>/name.h", and no other folder's: each library gets an include root
# of its own in the build tree, holding one link to its folder, so an include
# of a folder the target does not link fails to compile.
function(brixo_expose_headers target folder)
  string(REPLACE "/" "_" root_name "${folder}")
  set(root "${CMAKE_BINARY_DIR}/include/${root_name}")
  get_filename_component(parent "${root}/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()
