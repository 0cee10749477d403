# Both directions of the save file against .NET, step by step; the first failing step fails the test.
#   cmake -DMCS=... -DMONO=... -DSOURCE=SaveInterop.cs -DRECORDS=SaveRecords.cs -DCOMPARER=DeepCompare.cs -DSIM=farm-sim -DRESTORE=state_interop_restore
#         -DDAIRY=dairy_interop_save
#         -DSCENE=scenes/game.json -DWORK=dir -P RunSaveInterop.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../platform/nrbf/interop/InteropSteps.cmake)

# The places the game scene gives the four vehicles of the game controller, as "x,y,z;...".
function(vehicle_places out)
  file(READ ${SCENE} scene)
  set(places "")
  foreach(name PlayerTracktor PlayerHarvester PlayerJCB PlayerMilkTruck)
    string(JSON count LENGTH "${scene}" objects)
    math(EXPR last "${count} - 1")
    set(found "")
    foreach(i RANGE ${last})
      string(JSON object_name GET "${scene}" objects ${i} name)
      if(object_name STREQUAL name)
        set(found ${i})
      endif()
    endforeach()
    if(found STREQUAL "")
      message(FATAL_ERROR "${SCENE} has no object ${name}")
    endif()
    set(xyz "")
    foreach(axis 0 1 2)
      string(JSON value GET "${scene}" objects ${found} position ${axis})
      list(APPEND xyz ${value})
    endforeach()
    list(JOIN xyz "," xyz)
    list(APPEND places "${xyz}")
  endforeach()
  list(JOIN places "\;" places)
  set(${out} "${places}" PARENT_SCOPE)
endfunction()

# The assembly is named like the library our writer records, so .NET finds our classes in it.
step(${MCS} -warnaserror -out:${WORK}/Assembly-CSharp.exe ${SOURCE} ${RECORDS} ${COMPARER})

# (a) The game's first Free start writes the save on its first frame (the next one saves again, with
# the tutorial flag set); .NET reads it.
step(${SIM} --regime free --frames 1 --data-dir ${WORK}/free --log-level error)
if(NOT EXISTS ${WORK}/free/playerDatav0_2.dat)
  message(FATAL_ERROR "a first Free start wrote no ${WORK}/free/playerDatav0_2.dat")
endif()
vehicle_places(places)
step(${MONO} ${WORK}/Assembly-CSharp.exe check-free ${WORK}/free/playerDatav0_2.dat "${places}")

# (b) .NET writes a played game; the game loads it, restores it and saves it; .NET reads that back.
step(${MONO} ${WORK}/Assembly-CSharp.exe write ${WORK}/played.dat)
step(${RESTORE} ${WORK}/played.dat ${WORK}/played-saved-again.dat)
step(${MONO} ${WORK}/Assembly-CSharp.exe check-played ${WORK}/played-saved-again.dat)

# (c) The game saves a free ride in the middle of the feed-and-milk chain; .NET reads the dairy back.
step(${DAIRY} ${WORK}/dairy.dat)
step(${MONO} ${WORK}/Assembly-CSharp.exe check-dairy ${WORK}/dairy.dat)
