target_link_libraries(${program} PRIVATE host devserver_game)
add_dependencies(${program} devserver)
