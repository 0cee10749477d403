# Runs the scene generator and fails when its output differs from the committed scene file.
execute_process(COMMAND ${PYTHON} ${SOURCE}/scripts/scenes/game_scene.py ${SCENE}
                OUTPUT_VARIABLE generated RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "scripts/scenes/game_scene.py ${SCENE} failed (${status})")
endif()
file(READ ${SOURCE}/scenes/${SCENE}.json committed)
if(NOT generated STREQUAL committed)
  message(FATAL_ERROR "scenes/${SCENE}.json is not what scripts/scenes/game_scene.py ${SCENE} writes: "
                      "regenerate it and commit both")
endif()
