# Strips the programs as Debian's dh_strip does: symbols and the .comment
# and .note sections go, the build id stays.
file(GLOB_RECURSE arquivos LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
list(FILTER arquivos INCLUDE REGEX "/usr/bin/[^/]+$")
if(NOT arquivos)
  message(FATAL_ERROR "No program to strip under ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(programa IN LISTS arquivos)
  execute_process(COMMAND strip --remove-section=.comment --remove-section=.note ${programa}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
