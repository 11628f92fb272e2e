# The publisher's web address is the program's one setting. It is checked here
# because it ends up in window titles, on a button and in a C++ string literal.
set(PublisherSiteAddress "https://www.ondavera.example/" CACHE STRING
  "The publisher's web address (absolute http or https address with a host name)")

set(_brixo_site_pattern
  "^https?://([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*)(:[0-9]+)?(/[A-Za-z0-9._~!$&'()*+,;=:@%/?#-]*)?$")
if(NOT PublisherSiteAddress MATCHES "${_brixo_site_pattern}")
  message(FATAL_ERROR
    "PublisherSiteAddress \"${PublisherSiteAddress}\" is not an absolute http or https "
    "address with a host name (for example https://www.example.org/).")
endif()
set(PublisherSiteHost "${CMAKE_MATCH_1}")

configure_file("${CMAKE_CURRENT_LIST_DIR}/config.h.in"
  "${CMAKE_BINARY_DIR}/generated/brixo/config.h" @ONLY)
add_library(brixo_config INTERFACE)
target_include_directories(brixo_config INTERFACE "${CMAKE_BINARY_DIR}/generated")
