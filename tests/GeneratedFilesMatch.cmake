# Runs a generator into a scratch folder and fails when any of its files differs from the
# committed ones in DIR. The generator takes "--check FOLDER" to write there instead.
#   -DPYTHON= -DSOURCE= -DWORK= -DSCRIPT=scripts/... -DDIR=models -DPATTERN=*.glb
set(scratch ${WORK}/generated-${NAME})
file(REMOVE_RECURSE ${scratch})
execute_process(COMMAND ${PYTHON} ${SOURCE}/${SCRIPT} --check ${scratch} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed (${status})")
endif()
file(GLOB generated RELATIVE ${scratch} ${scratch}/${PATTERN})
file(GLOB committed RELATIVE ${SOURCE}/${DIR} ${SOURCE}/${DIR}/${PATTERN})
if(NOT generated STREQUAL committed)
  message(FATAL_ERROR "${DIR}/ holds other files than ${SCRIPT} writes: regenerate and commit")
endif()
foreach(name ${generated})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${scratch}/${name} ${SOURCE}/${DIR}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${DIR}/${name} is not what ${SCRIPT} writes: regenerate and commit")
  endif()
endforeach()
