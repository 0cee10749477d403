# The handling of each vehicle of the game scene as a table (not a timing benchmark).
add_executable(handling_table ${CMAKE_CURRENT_SOURCE_DIR}/handling_table.cpp)
target_link_libraries(handling_table PRIVATE farm_vehicle farm_physics farm_core farm_warnings)
