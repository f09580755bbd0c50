# Precompiled headers, from the lightest to the heaviest. They are named in angle brackets so that no path of the
# checkout gets into them, which would keep ccache from sharing results.
set(PCH_standard <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <sstream> <string>
    <string_view> <unordered_map> <utility> <vector>)
set(PCH_base ${PCH_standard} <json/json.h> <engine/base/Prelude.h>)
set(PCH_scene ${PCH_base} <engine/actions/Actions.h> <engine/controls/Button.h> <engine/layout/Layout.h>
    <engine/render/Sprite.h> <engine/text/Label.h>)

# see_only(target folders): the target finds the checkout's headers in these top folders only, so that an include
# against the arrows of docs/architecture.md does not compile. It is given a folder of links to them as its root.
function(see_only target)
    list(JOIN ARGN + seen)
    set(root ${CMAKE_BINARY_DIR}/seen/${seen})
    file(MAKE_DIRECTORY ${root})
    foreach(folder IN LISTS ARGN)
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    set_property(TARGET ${target} PROPERTY INCLUDE_DIRECTORIES ${root})
endfunction()

# add_room(name PCH standard|base|scene [USES targets] [SEES folders] FOLDERS folders [FILES patterns])
# Adds every source under the folders to the game library. With SEES it includes from those top folders only.
function(add_room name)
    cmake_parse_arguments(room "" PCH "USES;SEES;FOLDERS;FILES" ${ARGN})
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
    if(room_SEES)
        see_only(${name}_room ${room_SEES})
    endif()
    target_sources(cardbattle PRIVATE $<TARGET_OBJECTS:${name}_room>)
endfunction()
