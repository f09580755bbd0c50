# SDL is named without its compiler flags, which would rule out the shared precompiled header.
target_link_libraries(${program} PRIVATE assetgen_core SDL2 SDL2_mixer)
set_target_properties(${program} PROPERTIES ENABLE_EXPORTS ON) # for KnownLeaks.cpp
