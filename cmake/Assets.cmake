# Turns assets/ and content/ into the folders of the same names beside bin/, one rule to a file.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SQLITE3_SHELL sqlite3 REQUIRED)
find_file(GAME_FONT RocknRollOne-Regular.ttf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/rocknroll truetype/fonts-rocknroll truetype TTF REQUIRED)

set(tools ${PROJECT_SOURCE_DIR}/tools/assets)
set(built_assets)

# urchin_asset(<source> <output> COMMAND ... [DEPENDS ...])
macro(urchin_asset source output)
  cmake_path(SET asset_path ${output})
  cmake_path(GET asset_path PARENT_PATH asset_folder)
  cmake_path(RELATIVE_PATH asset_path BASE_DIRECTORY ${PROJECT_BINARY_DIR})
  file(MAKE_DIRECTORY ${asset_folder})
  add_custom_command(OUTPUT ${output} ${ARGN} DEPENDS ${source} COMMENT "Making ${asset_path}" VERBATIM)
  list(APPEND built_assets ${output})
endmacro()

file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} assets/* content/*)
set(kits ${files})
list(FILTER kits INCLUDE REGEX "/_[^/]*$")
list(FILTER files EXCLUDE REGEX "/[_.][^/]*$")
list(TRANSFORM kits PREPEND ${PROJECT_SOURCE_DIR}/)

foreach(file IN LISTS files)
  set(source ${PROJECT_SOURCE_DIR}/${file})
  cmake_path(GET file EXTENSION LAST_ONLY kind)
  cmake_path(REMOVE_EXTENSION file LAST_ONLY OUTPUT_VARIABLE stem)
  set(stem ${PROJECT_BINARY_DIR}/${stem})

  # A file whose name starts with "_" is a kit of parts for the other files of its folder.
  cmake_path(GET source PARENT_PATH folder)
  set(parts)
  foreach(kit IN LISTS kits)
    cmake_path(IS_PREFIX folder ${kit} is_beside)
    if(is_beside)
      list(APPEND parts ${kit})
    endif()
  endforeach()

  if(kind STREQUAL ".svg")
    urchin_asset(${source} ${stem}.png COMMAND ${RSVG_CONVERT} ${source} -o ${stem}.png DEPENDS ${parts})
  elseif(kind STREQUAL ".abc")
    urchin_asset(${source} ${stem}.ogg COMMAND bash ${tools}/tune.sh ${source} ${stem}.ogg
                 DEPENDS ${tools}/tune.sh ${tools}/sound-common.sh ${tools}/loop-length.awk)
  elseif(kind STREQUAL ".sfx")
    urchin_asset(${source} ${stem}.wav COMMAND bash ${tools}/effect.sh ${source} ${stem}.wav
                 DEPENDS ${tools}/effect.sh ${tools}/sound-common.sh)
  elseif(kind STREQUAL ".sql")
    urchin_asset(${source} ${stem}.db COMMAND ${CMAKE_COMMAND} -E rm -f ${stem}.db
                 COMMAND ${SQLITE3_SHELL} -bail ${stem}.db ".read '${source}'")
  else()
    urchin_asset(${source} ${stem}${kind} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${stem}${kind})
  endif()
endforeach()

set(font ${PROJECT_BINARY_DIR}/assets/Fonts/Main.ttf)
urchin_asset(${GAME_FONT} ${font} COMMAND ${CMAKE_COMMAND} -E copy ${GAME_FONT} ${font})

add_custom_target(assets ALL DEPENDS ${built_assets})
