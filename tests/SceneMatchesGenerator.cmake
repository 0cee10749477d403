# Runs the scene generator and fails when its output differs from the committed file (COMMITTED,
# else the scene file).
execute_process(COMMAND ${PYTHON} ${SOURCE}/scripts/scenes/game_scene.py ${SCENE}
                OUTPUT_VARIABLE generated RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "scripts/scenes/game_scene.py ${SCENE} failed (${status})")
endif()
if(NOT COMMITTED)
  set(COMMITTED scenes/${SCENE}.json)
endif()
file(READ ${SOURCE}/${COMMITTED} committed)
if(NOT generated STREQUAL committed)
  message(FATAL_ERROR "${COMMITTED} is not what scripts/scenes/game_scene.py ${SCENE} writes: "
                      "regenerate it and commit both")
endif()
