# cmake -DMODULES=<cmake folder> -P check_addresses.cmake
# Each row: the address, then the host it gives or "refused". A list cannot
# hold a semicolon, so rows write it as {semicolon}.
include("${MODULES}/SiteAddress.cmake")

set(_label63 "a123456789b123456789c123456789d123456789e123456789f123456789abc")
set(rows
  "https://www.ondavera.example/|www.ondavera.example"
  "http://ondavera.example|ondavera.example"
  "https://a.example:8080/x?y=1&z=2#top|a.example"
  "https://a.example?q=%C3%B1|a.example"
  "https://a.example:65535/|a.example"
  "https://a.example/$(id){semicolon}'x'|a.example"
  "https://a.example/??=|a.example"
  "https://${_label63}.example/|${_label63}.example"
  "https://a.example/%zz|refused"
  "https://a.example/%4|refused"
  "https://a.example/100%|refused"
  "https://a.example:65536/|refused"
  "https://a.example:0/|refused"
  "https://a.example:/|refused"
  "https://a.example:80a/|refused"
  "https://${_label63}x.example/|refused"
  "https://a.example/#one#two|refused"
  "https://a.example/<b>|refused"
  "https://a.example/\"quoted\"|refused"
  "https://a.example/a b|refused"
  "https://a.example/back\\slash|refused"
  "https://-a.example/|refused"
  "https://a-.example/|refused"
  "https://a..example/|refused"
  "https://a_b.example/|refused"
  "https://user@a.example/|refused"
  "https:///path|refused"
  "ftp://a.example/|refused"
  "www.a.example|refused"
  "javascript:alert(1)|refused")

foreach(row IN LISTS rows)
  string(REPLACE "{semicolon}" ";" row "${row}")
  string(FIND "${row}" "|" bar REVERSE)
  string(SUBSTRING "${row}" 0 ${bar} address)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${row}" ${after} -1 expected)
  brixo_parse_site_address("${address}" host error)
  if(error)
    set(got refused)
  else()
    set(got "${host}")
  endif()
  if(NOT got STREQUAL expected)
    message(SEND_ERROR "${address}: expected ${expected}, got ${got} ${error}")
  endif()
endforeach()

set(escaping
  "cpp|a??=b\"c\\d|a\\?\\?=b\\\"c\\\\d"
  "xml|a&b<c>d\"e'f|a&amp{semicolon}b&lt{semicolon}c&gt{semicolon}d&quot{semicolon}e&apos{semicolon}f")
foreach(row IN LISTS escaping)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 kind)
  list(GET fields 1 value)
  list(GET fields 2 expected)
  string(REPLACE "{semicolon}" ";" expected "${expected}")
  if(kind STREQUAL "cpp")
    brixo_cpp_string_text("${value}" got)
  else()
    brixo_xml_text("${value}" got)
  endif()
  if(NOT got STREQUAL expected)
    message(SEND_ERROR "${kind} escaping of ${value}: expected ${expected}, got ${got}")
  endif()
endforeach()
