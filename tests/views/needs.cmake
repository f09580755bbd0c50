target_link_libraries(${program} PRIVATE host)
add_dependencies(${program} devserver)
