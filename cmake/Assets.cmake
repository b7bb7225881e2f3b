# Turns assets/ and content/ into the folders of the same names beside bin/, one rule to a file.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SQLITE3_SHELL sqlite3 REQUIRED)
find_file(GAME_FONT RocknRollOne-Regular.ttf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/rocknroll truetype/fonts-rocknroll truetype TTF REQUIRED)

set(tools ${PROJECT_SOURCE_DIR}/tools/assets)
set(built_assets)

# The backdrops also go out as JPEG, which the game prefers: they are opaque, and a PNG of the whole screen takes
# several times as long to decode when a page opens.
add_executable(urchin-jpeg ${tools}/jpeg.cpp)
target_link_libraries(urchin-jpeg PRIVATE PkgConfig::SDL PkgConfig::SDL_EXTRAS)
set(backdrops assets/Images/Back/)

# Music and the effects' notes are played on the soundfont through the synthesiser's library, not its program, whose
# package would start a synthesiser at every user's login.
add_executable(urchin-synth ${tools}/synth.cpp)
target_link_libraries(urchin-synth PRIVATE PkgConfig::FLUIDSYNTH)
set(synth ${CMAKE_COMMAND} -E env SYNTH=$<TARGET_FILE:urchin-synth>)

# urchin_asset(<source> <output> COMMAND ... [DEPENDS ...])
macro(urchin_asset source output)
  cmake_path(SET asset_path ${output})
  cmake_path(GET asset_path PARENT_PATH asset_folder)
  cmake_path(RELATIVE_PATH asset_path BASE_DIRECTORY ${PROJECT_BINARY_DIR})
  file(MAKE_DIRECTORY ${asset_folder})
  add_custom_command(OUTPUT ${output} ${ARGN} DEPENDS ${source} COMMENT "Making ${asset_path}" VERBATIM)
  list(APPEND built_assets ${output})
endmacro()

# A drawing may include drawings of its own folder. It may also show finished pictures from anywhere, by their paths
# in the build folder; the renderer reads only below the drawing, so such a collage is rendered from a copy there.
macro(urchin_picture source output)
  cmake_path(SET drawing ${source})
  cmake_path(GET drawing PARENT_PATH folder)
  file(GLOB parts ${folder}/_*.svg)
  file(READ ${source} markup)
  string(REGEX MATCHALL "href=\"[^\"#]+" links "${markup}")
  list(TRANSFORM links REPLACE "href=\"" "")
  set(shown ${links})
  list(FILTER shown INCLUDE REGEX "\\.png$")
  list(TRANSFORM shown PREPEND ${PROJECT_BINARY_DIR}/)
  list(FILTER links INCLUDE REGEX "\\.svg$")
  list(TRANSFORM links PREPEND ${folder}/)
  if(shown)
    cmake_path(GET drawing FILENAME copy)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    urchin_asset(${source} ${output} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                 COMMAND ${RSVG_CONVERT} ${copy} -o ${output} COMMAND ${CMAKE_COMMAND} -E rm ${copy} DEPENDS ${shown})
  else()
    urchin_asset(${source} ${output} COMMAND ${RSVG_CONVERT} ${source} -o ${output} DEPENDS ${parts} ${links})
  endif()
endmacro()

file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} assets/* content/*)
# A file whose name starts with "_" is a kit of parts for the other files of its folder.
list(FILTER files EXCLUDE REGEX "/[_.][^/]*$")

foreach(file IN LISTS files)
  set(source ${PROJECT_SOURCE_DIR}/${file})
  cmake_path(GET file EXTENSION LAST_ONLY kind)
  cmake_path(REMOVE_EXTENSION file LAST_ONLY OUTPUT_VARIABLE stem)
  set(stem ${PROJECT_BINARY_DIR}/${stem})

  if(kind STREQUAL ".svg")
    urchin_picture(${source} ${stem}.png)
    if(file MATCHES "^${backdrops}")
      urchin_asset(${stem}.png ${stem}.jpg COMMAND urchin-jpeg ${stem}.png ${stem}.jpg DEPENDS urchin-jpeg)
    endif()
  elseif(kind STREQUAL ".abc")
    urchin_asset(${source} ${stem}.ogg COMMAND ${synth} bash ${tools}/tune.sh ${source} ${stem}.ogg
                 DEPENDS ${tools}/tune.sh ${tools}/sound-common.sh ${tools}/loop-length.awk urchin-synth)
  elseif(kind STREQUAL ".sfx")
    urchin_asset(${source} ${stem}.wav COMMAND ${synth} bash ${tools}/effect.sh ${source} ${stem}.wav
                 DEPENDS ${tools}/effect.sh ${tools}/sound-common.sh urchin-synth)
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
