# Run by cpack on each package it made: cpack gives the three members of the
# .deb's ar container the modes their files had under the builder's umask. dpkg
# reads no member's mode; each is written as rw-r--r-- in place.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  # The source package, a tarball, shares this configuration.
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${package}" package_size)
  file(WRITE "${CPACK_TEMPORARY_DIRECTORY}/member-mode" "100644  ")
  set(header 8)  # after the "!<arch>\n" magic
  while(header LESS package_size)
    math(EXPR size_at "${header} + 48")
    file(READ "${package}" member_size OFFSET ${size_at} LIMIT 10)
    string(STRIP "${member_size}" member_size)
    math(EXPR mode_at "${header} + 40")
    execute_process(
      COMMAND dd "if=${CPACK_TEMPORARY_DIRECTORY}/member-mode" "of=${package}" bs=1 seek=${mode_at}
              conv=notrunc status=none
      COMMAND_ERROR_IS_FATAL ANY)
    # Members start at even offsets.
    math(EXPR header "${header} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endforeach()
