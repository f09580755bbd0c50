# build/<preset>/resources is the app's package. Layouts and fonts are linked into it, so an edited layout needs no
# build; art, sound and translations are made by tools/assetgen.
set(RESOURCE_DIR ${CMAKE_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${RESOURCE_DIR}/fonts)

find_file(MAIN_FONT Roboto-Medium.ttf REQUIRED NO_DEFAULT_PATH PATHS /usr/share/fonts
          PATH_SUFFIXES truetype/roboto/unhinted/RobotoTTF truetype/roboto TTF)
find_file(FALLBACK_FONT wqy-microhei.ttc REQUIRED NO_DEFAULT_PATH PATHS /usr/share/fonts
          PATH_SUFFIXES truetype/wqy wenquanyi/wqy-microhei)
# Behind them, for other players' words: other scripts and symbols, then emoji.
find_file(SCRIPTS_FONT DejaVuSans.ttf REQUIRED NO_DEFAULT_PATH PATHS /usr/share/fonts PATH_SUFFIXES truetype/dejavu)
find_file(EMOJI_FONT NotoColorEmoji.ttf REQUIRED NO_DEFAULT_PATH PATHS /usr/share/fonts PATH_SUFFIXES truetype/noto)
file(CREATE_LINK ${MAIN_FONT} ${RESOURCE_DIR}/fonts/main.ttf SYMBOLIC)
file(CREATE_LINK ${FALLBACK_FONT} ${RESOURCE_DIR}/fonts/fallback.ttc SYMBOLIC)
file(CREATE_LINK ${SCRIPTS_FONT} ${RESOURCE_DIR}/fonts/scripts.ttf SYMBOLIC)
file(CREATE_LINK ${EMOJI_FONT} ${RESOURCE_DIR}/fonts/emoji.ttf SYMBOLIC)

# The game asks for a layout by its bare name, so the feature folders are flattened.
file(GLOB_RECURSE layouts CONFIGURE_DEPENDS assets/layouts/*.ccbi)
file(REMOVE_RECURSE ${RESOURCE_DIR}/ccbi)
file(MAKE_DIRECTORY ${RESOURCE_DIR}/ccbi)
foreach(layout IN LISTS layouts)
    cmake_path(GET layout FILENAME name)
    if(IS_SYMLINK ${RESOURCE_DIR}/ccbi/${name})
        message(FATAL_ERROR "Two layouts are called ${name}; the second is ${layout}")
    endif()
    file(CREATE_LINK ${layout} ${RESOURCE_DIR}/ccbi/${name} SYMBOLIC)
endforeach()

# Tests reach their fixtures through this link rather than through a path compiled into them.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/tests ${CMAKE_BINARY_DIR}/test-sources SYMBOLIC)

foreach(list IN ITEMS Info.plist Settings.plist)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${list} ${RESOURCE_DIR}/${list} SYMBOLIC)
endforeach()

# The game reads the opening fight as Base64 of compressed JSON.
set(first_battle ${CMAKE_SOURCE_DIR}/assets/first_battle.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${first_battle})
execute_process(COMMAND gzip -nc ${first_battle} COMMAND base64 -w0 OUTPUT_FILE ${RESOURCE_DIR}/first_battle_log
                COMMAND_ERROR_IS_FATAL ANY)
