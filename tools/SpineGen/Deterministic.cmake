# The generator writes the same bytes on every run, and the committed data/Spine is what it
# writes. Runs SpineGen twice into two scratch folders under the build tree (never into the
# checkout) and compares every file with the other run and with data/Spine.
# cmake -DGENERATOR=<SpineGen> -DSCRATCH=<folder> -DCOMMITTED=<data/Spine> -P Deterministic.cmake
foreach(run a b)
  file(REMOVE_RECURSE ${SCRATCH}/${run})
  execute_process(COMMAND ${GENERATOR} ${SCRATCH}/${run} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "SpineGen failed (${result}) writing ${SCRATCH}/${run}")
  endif()
endforeach()
file(GLOB written RELATIVE ${SCRATCH}/a ${SCRATCH}/a/*)
list(LENGTH written count)
if(count EQUAL 0)
  message(FATAL_ERROR "SpineGen wrote nothing")
endif()
foreach(name IN LISTS written)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/a/${name} ${SCRATCH}/b/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "two runs of SpineGen wrote different ${name}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/a/${name} ${COMMITTED}/${name}
                  RESULT_VARIABLE stale)
  if(stale)
    message(FATAL_ERROR "data/Spine/${name} is not what SpineGen writes: run build/tools/SpineGen")
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
message(STATUS "SpineGen: ${count} files, the same on both runs and as committed")
