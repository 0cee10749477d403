# Shared by the .NET interop scripts: Mono must be there, a fresh work folder, and step(), which
# runs one command and fails the whole script with its output when the command fails.
foreach(program MCS MONO)
  if(NOT EXISTS "${${program}}")
    message(FATAL_ERROR "${program} not found ('${${program}}'): scripts/setup installs mono-mcs and mono-runtime")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(step)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}${err}")
  endif()
  message(STATUS "${out}${err}")
endfunction()
