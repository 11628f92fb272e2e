# Run by cpack on the staged files before it packs them: directories that the
# installation created follow the umask of whoever builds, so every mode is set
# to what a system folder has (rwxr-xr-x), files keeping whether they execute.
execute_process(COMMAND chmod -R u=rwX,go=rX "${CPACK_TEMPORARY_DIRECTORY}" COMMAND_ERROR_IS_FATAL ANY)
