find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Gives the pkg-config modules one target. Their headers count as system headers and are not warned about.
function(add_dependency name)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE PkgConfig::${name} Threads::Threads)
endfunction()

add_dependency(game_dependencies jsoncpp libcrypto libcurl minizip sqlite3 tinyxml2 zlib)
add_dependency(platform_dependencies egl freetype2 fribidi glesv2 harfbuzz libpng sdl2 SDL2_image SDL2_mixer) # engine and host only
add_dependency(httplib cpp-httplib)
