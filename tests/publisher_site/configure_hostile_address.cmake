# cmake -DSOURCE=<project> -DBINARY=<scratch build> -DCOMPILER=<c++> -P configure_hostile_address.cmake
# Configures the project with an address that holds every character needing an
# escape somewhere (& < XML, ??= a trigraph, ' $( ) ; a shell), a port, a
# percent-escape, a query and a fragment; builds only the program that reads
# the generated header; checks that it holds the very same address, valid for
# QUrl, and that the generated metainfo validates.
set(address "https://www.ondavera.example:8443/caf%C3%A9/$(id)?lang=es&x='1'??=2#top;end")

file(REMOVE_RECURSE "${BINARY}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BINARY}" -G Ninja
    -DCMAKE_BUILD_TYPE=Debug -DBRIXO_WERROR=ON -DBRIXO_BENCH=OFF
    "-DCMAKE_CXX_COMPILER=${COMPILER}"
    "-DPublisherSiteAddress=${address}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configure refused the address:\n${output}")
endif()
execute_process(
  COMMAND "${CMAKE_COMMAND}" --build "${BINARY}" --target publisher_site_check
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the generated header does not build:\n${output}")
endif()

execute_process(
  COMMAND "${BINARY}/tests/publisher_site/publisher_site_check"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
string(REPLACE "\n" "|" lines "${output}")
set(expected "${address}|www.ondavera.example|")
if(NOT status EQUAL 0 OR NOT lines STREQUAL expected)
  message(FATAL_ERROR "the program holds\n${output}${errors}instead of\n${address}")
endif()

file(GLOB metainfo "${BINARY}/packaging/*.metainfo.xml")
file(READ "${metainfo}" text)
string(FIND "${text}" "<url type=\"homepage\">https://www.ondavera.example:8443/caf%C3%A9/$(id)?lang=es&amp;x=&apos;1&apos;??=2#top;end</url>" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the metainfo does not hold the escaped address:\n${text}")
endif()
execute_process(
  COMMAND appstreamcli validate --no-net --strict --override=cid-maybe-not-rdns=pedantic "${metainfo}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "appstreamcli rejects the metainfo:\n${output}")
endif()
file(REMOVE_RECURSE "${BINARY}")
