add_dependencies(bench world)
