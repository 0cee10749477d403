if(TARGET nrbf_test_records)
  farm_bench(nrbf_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/nrbf_bench.cpp LIBS nrbf_test_records)
  target_compile_definitions(nrbf_bench PRIVATE
    NRBF_INTEROP_SOURCE="${CMAKE_SOURCE_DIR}/tests/platform/nrbf/interop/NrbfInterop.cs"
    NRBF_INTEROP_RECORDS="${CMAKE_SOURCE_DIR}/tests/platform/nrbf/interop/SaveRecords.cs"
    NRBF_INTEROP_COMPARER="${CMAKE_SOURCE_DIR}/tests/platform/nrbf/interop/DeepCompare.cs")
endif()
