# Writes sw.js from its template: the site's files relative to the site folder,
# each with the SHA-256 of its contents, and a cache name made from those
# hashes. The site's root is its index.html.
set(_contents "")
set(_entries "")
foreach(file IN LISTS FILES)
  file(SHA256 "${file}" _hash)
  string(APPEND _contents "${_hash}")
  file(RELATIVE_PATH _name "${SITE_DIR}" "${file}")
  list(APPEND _entries "[\"./${_name}\", \"${_hash}\"]")
  if(_name STREQUAL "index.html")
    list(APPEND _entries "[\"./\", \"${_hash}\"]")
  endif()
endforeach()
string(SHA256 _site_hash "${_contents}")
string(SUBSTRING "${_site_hash}" 0 16 CACHE_NAME)
set(CACHE_NAME "brixo-${CACHE_NAME}")
list(JOIN _entries ",\n  " SITE_FILES)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
