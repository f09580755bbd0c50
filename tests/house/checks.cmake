# The rules of the house that are not code: the layout of the sources, and the fences of the build.
add_test(NAME house.format COMMAND ${CMAKE_SOURCE_DIR}/cmake/format.sh)
add_test(NAME house.format.slip COMMAND ${CMAKE_CURRENT_LIST_DIR}/format-slip.sh)
set(seen INCLUDE_DIRECTORIES)
add_test(NAME house.fences.slip
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/fence-slip.sh ${CMAKE_CXX_COMPILER}
                 "$<TARGET_PROPERTY:engine_room,${seen}>" engine/base/Geometry.h mlib/c++/Json.h
                 "$<TARGET_PROPERTY:engine_room,${seen}>" engine/base/Geometry.h host/Configuration.h
                 "$<TARGET_PROPERTY:mlib_room,${seen}>" engine/base/Geometry.h Classes/specs/AllSpecs.h
                 "$<TARGET_PROPERTY:devserver_game,${seen}>" devserver/core/Clock.h engine/base/Geometry.h)
set_tests_properties(house.format house.format.slip house.fences.slip PROPERTIES LABELS house)
