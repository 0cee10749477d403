# farm-save end to end: a save the game wrote, streams our writer and .NET wrote, damaged files.
set(FARM_SAVE_WORK ${CMAKE_CURRENT_BINARY_DIR}/save-tool)
set(FARM_SAVE_CORPUS ${CMAKE_SOURCE_DIR}/tests/platform/nrbf/fuzz/corpus)

function(farm_save_case name)
  add_test(NAME farm_save_${name}
           COMMAND ${CMAKE_COMMAND} -DCASE=${name} -DTOOL=$<TARGET_FILE:farm-save> -DSIM=$<TARGET_FILE:farm-sim>
                   -DWORK=${FARM_SAVE_WORK} -DCORPUS=${FARM_SAVE_CORPUS}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/SaveToolCases.cmake)
  if(ARGN)
    set_tests_properties(farm_save_${name} PROPERTIES ${ARGN})
  endif()
endfunction()

farm_save_case(game_writes_a_save FIXTURES_SETUP farm_save_file)
foreach(name dump_of_a_game_save dump_of_field_grids check_of_a_sound_save check_of_damaged_files)
  farm_save_case(${name} FIXTURES_REQUIRED farm_save_file)
endforeach()
farm_save_case(refuses_bad_arguments)
