include(GoogleTest)

set(URCHIN_STANDARD_HEADERS <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <unordered_map> <vector> <fmt/format.h>)

# The sources below the given folders (relative to the calling CMakeLists.txt).
function(urchin_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# urchin_room(<name> [FOLDERS <folder>...] [USES <room>...] [LIBRARIES <library>...]) makes the target urchin_<name>
# from the folder of that name, or from the folders given.
# Rooms are object libraries because nothing but a template names most components: an archive would drop them.
function(urchin_room room)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;LIBRARIES")
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS ${room})
  endif()
  list(TRANSFORM arg_USES PREPEND urchin_)
  urchin_sources(sources ${arg_FOLDERS})

  add_library(urchin_${room} INTERFACE)
  target_include_directories(urchin_${room} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(urchin_${room} INTERFACE fmt::fmt ${arg_USES})
  foreach(library IN LISTS arg_LIBRARIES)
    target_link_libraries(urchin_${room} INTERFACE $<LINK_ONLY:${library}>)
  endforeach()
  if(NOT sources)
    return()
  endif()

  add_library(${room} OBJECT ${sources})
  target_include_directories(${room} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${room} PRIVATE fmt::fmt ${arg_LIBRARIES})
  target_precompile_headers(${room} PRIVATE ${URCHIN_STANDARD_HEADERS})
  target_sources(urchin_${room} INTERFACE $<TARGET_OBJECTS:${room}>)
endfunction()

# urchin_tests(<folder> <libraries>...) makes the executable test-<folder> and lists its tests with CTest.
function(urchin_tests room)
  urchin_sources(sources ${room})
  if(NOT sources)
    return()
  endif()
  add_executable(test-${room} ${sources})
  target_include_directories(test-${room} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test-${room} PRIVATE GTest::gtest_main GTest::gmock ${ARGN})
  target_precompile_headers(test-${room} PRIVATE ${URCHIN_STANDARD_HEADERS} <gtest/gtest.h>)
  add_dependencies(test-${room} assets)
  gtest_discover_tests(test-${room} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${room})
endfunction()
