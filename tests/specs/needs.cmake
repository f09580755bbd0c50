add_dependencies(${program} assets)
