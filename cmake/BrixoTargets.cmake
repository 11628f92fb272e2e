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
