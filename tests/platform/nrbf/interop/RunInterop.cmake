# Both directions of the .NET check, step by step; the first failing step fails the test.
#   cmake -DMCS=... -DMONO=... -DSOURCE=NrbfInterop.cs -DRECORDS=SaveRecords.cs -DTOOL=nrbf_interop_tool -DWORK=dir -P RunInterop.cmake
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

# The assembly is named like the library our writer records, so .NET finds our classes in it.
step(${MCS} -warnaserror -out:${WORK}/Assembly-CSharp.exe ${SOURCE} ${RECORDS})
step(${TOOL} write ${WORK}/from-cpp)
step(${MONO} ${WORK}/Assembly-CSharp.exe check ${WORK}/from-cpp)
step(${MONO} ${WORK}/Assembly-CSharp.exe write ${WORK}/from-dotnet)
step(${TOOL} check ${WORK}/from-dotnet)
