# One case of the farm-save tests, run as cmake -DCASE=... -DTOOL=farm-save -DSIM=farm-sim
# -DWORK=dir -DCORPUS=dir -P SaveToolCases.cmake. A failing expectation fails the test.
set(SAVE ${WORK}/game/playerDatav0_2.dat)

# Runs farm-save; sets code, out and err in the caller.
function(run_tool)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  set(code "${status}" PARENT_SCOPE)
  set(out "${stdout}" PARENT_SCOPE)
  set(err "${stderr}" PARENT_SCOPE)
endfunction()

function(expect what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}: '${actual}' instead of '${expected}'")
  endif()
endfunction()

# Reads the dump: json_at(v GET|LENGTH|TYPE|MEMBER path...), e.g. json_at(v GET root cars 1 price).
macro(json_at var mode)
  string(JSON ${var} ERROR_VARIABLE json_error ${mode} "${out}" ${ARGN})
  if(json_error)
    message(FATAL_ERROR "dump has no ${ARGN}: ${json_error}")
  endif()
endmacro()

if(CASE STREQUAL "game_writes_a_save")
  # A Free game without a save writes one on its first frame.
  file(REMOVE_RECURSE ${WORK})
  execute_process(COMMAND ${SIM} --regime free --frames 1 --data-dir ${WORK}/game --log-level error
                  RESULT_VARIABLE status)
  expect("farm-sim exit code" "${status}" 0)
  if(NOT EXISTS ${SAVE})
    message(FATAL_ERROR "farm-sim wrote no ${SAVE}")
  endif()

elseif(CASE STREQUAL "dump_of_a_game_save")
  run_tool(dump ${SAVE})
  expect("exit code" "${code}" 0)
  json_at(root_class GET root $class)
  expect("root class" "${root_class}" GameData)
  json_at(library GET libraries 2)
  expect("library" "${library}" "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")
  json_at(cars LENGTH root cars)
  expect("cars" "${cars}" 4)
  json_at(car_type GET root cars 3 type value__)
  expect("cars[3].type" "${car_type}" 3)
  json_at(capacity GET root cars 1 _maxCapacity)
  expect("cars[1]._maxCapacity" "${capacity}" 1000)
  json_at(trailer_type GET root trailers 1 type $class)
  expect("trailers[1].type class" "${trailer_type}" TraktorInstrumentType)
  json_at(fields_class GET root fields $class)
  if(NOT fields_class MATCHES "^System\\.Collections\\.Generic\\.List`1\\[\\[FieldInformation, Assembly-CSharp")
    message(FATAL_ERROR "fields is a '${fields_class}'")
  endif()
  json_at(y GET root carPositions 1 y)
  expect("carPositions[1].y" "${y}" 1.2)
  json_at(hay_type TYPE root hayPositions)
  expect("hayPositions" "${hay_type}" NULL)
  json_at(fog_type TYPE root fogOfWar)
  expect("fogOfWar" "${fog_type}" NULL)
  # Every member, in stream order (the root's members are the lines indented by four).
  string(FIND "${out}" "\"root\":" root_at)
  string(SUBSTRING "${out}" ${root_at} -1 root_text)
  string(REGEX MATCHALL "\n    \"[^\"]+\":" keys "${root_text}")
  string(REGEX REPLACE "[\n \":]" "" keys "${keys}")
  set(members $class currentCar playerLevel missionLevel highestLevel steeringType tutorialCompleted
      tutorialCompletedLogging tutorialCompletedTow menuSteeringChoose seeds maxSeeds fertilizer
      maxFertilizer kuhnState kuhnLevelFilling kuhnFeedCount kuhnHayCount kuhnCount full filling
      feederFull feederLevelFilling feederFilling milkStationFull milkStationLevelFilling
      milkStationFilling milkTruckFull milkTruckLevelFilling cars trailers fields carPositions
      carRotations hayPositions hayRotations cutGrassPositions cutGrassRotations feedPositions
      feedRotations fogOfWar)
  expect("root members" "${keys}" "${members}")

elseif(CASE STREQUAL "dump_of_field_grids")
  # Our writer's sample: two fields of 3 x 4 and 2 x 5 cells.
  run_tool(dump ${CORPUS}/cpp-GameData.nrbf)
  expect("exit code" "${code}" 0)
  json_at(rows LENGTH root fields _items 0 cells)
  json_at(columns LENGTH root fields _items 0 cells 0)
  expect("first grid" "${rows}x${columns}" 3x4)
  json_at(rows LENGTH root fields _items 1 cells)
  json_at(columns LENGTH root fields _items 1 cells 1)
  expect("second grid" "${rows}x${columns}" 2x5)
  json_at(scale GET root fields _items 0 cells 2 3 cellScaleY)
  expect("cell (2, 3) height" "${scale}" 0.875)
  json_at(state GET root fields _items 0 cells 2 3 state value__)
  expect("cell (2, 3) state" "${state}" 1)
  json_at(name GET root fields _items 1 fieldName)
  expect("field name" "${name}" "Поле №1 — ☀")

elseif(CASE STREQUAL "check_of_a_sound_save")
  foreach(file ${SAVE} ${CORPUS}/cpp-GameData.nrbf ${CORPUS}/dotnet-GameData.nrbf)
    run_tool(check ${file})
    expect("check ${file}: exit code (${err})" "${code}" 0)
  endforeach()

elseif(CASE STREQUAL "check_of_damaged_files")
  file(MAKE_DIRECTORY ${WORK}/damaged)
  file(SIZE ${SAVE} size)
  math(EXPR half "${size} / 2")
  execute_process(COMMAND head -c ${half} ${SAVE} OUTPUT_FILE ${WORK}/damaged/truncated.dat)
  execute_process(COMMAND head -c 40 ${SAVE} OUTPUT_FILE ${WORK}/damaged/header-only.dat)
  file(WRITE ${WORK}/damaged/text.dat "{\"gold\": 400}\n")
  # file | what the message must say
  set(cases
      "truncated.dat|offset [0-9]+: "
      "header-only.dat|offset [0-9]+: "
      "text.dat|offset 0: "
      "${CORPUS}/dotnet-ValueKinds.nrbf|offset [0-9]+: .*GameData"
      "${CORPUS}/dotnet-GameDataEmpty.nrbf|offset [0-9]+: GameData holds no vehicle records")
  foreach(entry ${cases})
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 file)
    list(GET entry 1 pattern)
    if(NOT IS_ABSOLUTE ${file})
      set(file ${WORK}/damaged/${file})
    endif()
    run_tool(check ${file})
    expect("check ${file}: exit code" "${code}" 1)
    if(NOT err MATCHES "is damaged: ${pattern}")
      message(FATAL_ERROR "check ${file}: message '${err}' does not match '${pattern}'")
    endif()
  endforeach()
  # A FIFO is refused at once, not waited on (the timeout only ends a run that hangs).
  file(REMOVE ${WORK}/damaged/fifo.dat)
  execute_process(COMMAND mkfifo ${WORK}/damaged/fifo.dat)
  foreach(command check dump)
    execute_process(COMMAND ${TOOL} ${command} ${WORK}/damaged/fifo.dat TIMEOUT 60 RESULT_VARIABLE code
                    ERROR_VARIABLE err)
    expect("${command} of a FIFO: exit code (${err})" "${code}" 1)
    if(NOT err MATCHES "fifo.dat: not a plain file\n$")
      message(FATAL_ERROR "${command} of a FIFO: message '${err}'")
    endif()
  endforeach()
  # Not a save, but a sound stream: dump still prints it, with its class.
  run_tool(dump ${CORPUS}/dotnet-ValueKinds.nrbf)
  expect("dump of a foreign stream: exit code" "${code}" 0)
  json_at(root_class GET root $class)
  expect("foreign root class" "${root_class}" ValueKinds)
  # The offset of a cut stream lies inside what is left of it.
  run_tool(check ${WORK}/damaged/truncated.dat)
  string(REGEX MATCH "offset ([0-9]+)" _ "${err}")
  if(CMAKE_MATCH_1 GREATER half)
    message(FATAL_ERROR "offset ${CMAKE_MATCH_1} is past the end of a ${half}-byte file")
  endif()

elseif(CASE STREQUAL "refuses_bad_arguments")
  set(cases "" "dump" "check a b" "load x" "--frobnicate")
  foreach(arguments IN LISTS cases)
    separate_arguments(arguments)
    run_tool(${arguments})
    expect("farm-save ${arguments}: exit code" "${code}" 2)
    string(REGEX MATCHALL "\n" lines "${err}")
    list(LENGTH lines count)
    expect("farm-save ${arguments}: lines of reason" "${count}" 1)
  endforeach()
  run_tool(--help)
  expect("--help exit code" "${code}" 0)
  if(NOT out MATCHES "dump FILE" OR NOT out MATCHES "check FILE")
    message(FATAL_ERROR "--help does not describe the commands: ${out}")
  endif()

else()
  message(FATAL_ERROR "unknown case '${CASE}'")
endif()
