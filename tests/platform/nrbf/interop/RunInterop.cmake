# Both directions of the .NET check, step by step; the first failing step fails the test.
#   cmake -DMCS=... -DMONO=... -DSOURCE=NrbfInterop.cs -DRECORDS=SaveRecords.cs -DCOMPARER=DeepCompare.cs -DTOOL=nrbf_interop_tool -DWORK=dir -P RunInterop.cmake
include(${CMAKE_CURRENT_LIST_DIR}/InteropSteps.cmake)

# The assembly is named like the library our writer records, so .NET finds our classes in it.
step(${MCS} -warnaserror -out:${WORK}/Assembly-CSharp.exe ${SOURCE} ${RECORDS} ${COMPARER})
step(${TOOL} write ${WORK}/from-cpp)
step(${MONO} ${WORK}/Assembly-CSharp.exe check ${WORK}/from-cpp)
step(${MONO} ${WORK}/Assembly-CSharp.exe write ${WORK}/from-dotnet)
step(${TOOL} check ${WORK}/from-dotnet)
