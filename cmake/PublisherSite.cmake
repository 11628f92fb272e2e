# The publisher's web address is the program's one setting. It ends up in
# window titles, on a button, in a C++ string literal, in the AppStream
# metainfo and in the Debian package's Homepage field, so it is checked here
# and escaped for each of them. It never passes through a shell. A desktop
# entry string would need only \ escaped, which no accepted address holds.
include(SiteAddress)

set(PublisherSiteAddress "https://www.ondavera.example/" CACHE STRING
  "The publisher's web address (absolute http or https address with a host name)")

brixo_parse_site_address("${PublisherSiteAddress}" PublisherSiteHost _brixo_site_error)
if(_brixo_site_error)
  message(FATAL_ERROR "PublisherSiteAddress \"${PublisherSiteAddress}\" ${_brixo_site_error}; "
    "give an absolute http or https address with a host name (for example https://www.example.org/).")
endif()
brixo_cpp_string_text("${PublisherSiteAddress}" PublisherSiteAddressCpp)
brixo_xml_text("${PublisherSiteAddress}" PublisherSiteAddressXml)

configure_file("${CMAKE_CURRENT_LIST_DIR}/config.h.in"
  "${CMAKE_BINARY_DIR}/generated/brixo/config.h" @ONLY)
add_library(brixo_config INTERFACE)
target_include_directories(brixo_config INTERFACE "${CMAKE_BINARY_DIR}/generated")
