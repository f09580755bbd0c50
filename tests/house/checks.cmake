# The rules of the house that the compiler does not see.
add_test(NAME house.format COMMAND ${CMAKE_SOURCE_DIR}/cmake/format.sh)
add_test(NAME house.format.slip COMMAND ${CMAKE_CURRENT_LIST_DIR}/format-slip.sh)
set_tests_properties(house.format house.format.slip PROPERTIES LABELS house)
