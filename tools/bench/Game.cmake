target_link_libraries(bench PRIVATE host)
add_dependencies(bench drive)
