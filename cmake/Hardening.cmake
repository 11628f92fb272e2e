# The hardening Debian gives its own packages: stack protector, fortified libc
# calls, position-independent executables and a read-only, eagerly bound GOT.
if(NOT BRIXO_HARDENING)
  return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong)
# glibc's fortified calls need the optimiser; unoptimised it only warns.
add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
