# Precompiled headers, from the lightest to the heaviest. They are named in angle brackets so that no path of the
# checkout gets into them, which would keep ccache from sharing results.
set(PCH_standard <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <sstream> <string>
    <string_view> <unordered_map> <utility> <vector>)
set(PCH_base ${PCH_standard} <json/json.h> <engine/base/Prelude.h>)
set(PCH_scene ${PCH_base} <engine/actions/Actions.h> <engine/controls/Button.h> <engine/layout/Layout.h>
    <engine/render/Sprite.h> <engine/text/Label.h>)

# add_room(name PCH standard|base|scene [USES targets] FOLDERS folders [FILES patterns])
# Adds every source under the folders to the game library.
function(add_room name)
    cmake_parse_arguments(room "" PCH "USES;FOLDERS;FILES" ${ARGN})
    list(TRANSFORM room_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${room_FOLDERS})
    if(room_FILES)
        file(GLOB loose CONFIGURE_DEPENDS ${room_FILES})
    endif()
    if(NOT sources AND NOT loose)
        return()
    endif()
    add_library(${name}_room OBJECT ${sources} ${loose})
    target_link_libraries(${name}_room PRIVATE game_dependencies ${room_USES})
    target_precompile_headers(${name}_room PRIVATE ${PCH_${room_PCH}})
    target_sources(cardbattle PRIVATE $<TARGET_OBJECTS:${name}_room>)
endfunction()
