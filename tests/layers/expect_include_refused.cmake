# cmake -DBINARY=<build tree> -DCONTROL=<target> -DPROBE=<target> -DHEADER=<folder/name.h> -P expect_include_refused.cmake
# The control must build, so the probe's include path works; the probe must then
# fail to build because HEADER is not found, and for no other reason.
execute_process(
  COMMAND "${CMAKE_COMMAND}" --build "${BINARY}" --target "${CONTROL}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the control ${CONTROL} does not build:\n${output}")
endif()

execute_process(
  COMMAND "${CMAKE_COMMAND}" --build "${BINARY}" --target "${PROBE}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0)
  message(FATAL_ERROR "${PROBE} includes ${HEADER}, which its layer must not see")
endif()
string(REPLACE "." "\\." pattern "${HEADER}")
# GCC: "x/y.h: No such file or directory"; clang: "'x/y.h' file not found".
if(NOT output MATCHES "${pattern}(: No such file or directory|' file not found)")
  message(FATAL_ERROR "${PROBE} fails, but not because ${HEADER} is out of reach:\n${output}")
endif()
