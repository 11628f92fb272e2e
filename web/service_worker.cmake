# Writes sw.js: the site's files relative to the site folder, each with the
# SHA-256 of its contents, and the build's name, the SHA-256 of those lines,
# before the worker's script (TEMPLATE). The site's root is its index.html.
set(_entries "")
set(_lines "")
foreach(file IN LISTS FILES)
  file(SHA256 "${file}" _hash)
  file(RELATIVE_PATH _name "${SITE_DIR}" "${file}")
  set(_names "./${_name}")
  if(_name STREQUAL "index.html")
    list(APPEND _names "./")
  endif()
  foreach(_as IN LISTS _names)
    list(APPEND _entries "[\"${_as}\", \"${_hash}\"]")
    string(APPEND _lines "${_as} ${_hash}\n")
  endforeach()
endforeach()
string(SHA256 _build "${_lines}")
list(JOIN _entries ",\n  " _files)
file(READ "${TEMPLATE}" _worker)
file(WRITE "${OUTPUT}" "\"use strict\";
const siteFiles = [
  ${_files}
];
const siteBuild = \"${_build}\";
${_worker}")
