include(GoogleTest)

set(URCHIN_STANDARD_HEADERS <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <unordered_map> <vector> <fmt/format.h>)

# The sources below the given folders (relative to the calling CMakeLists.txt).
function(urchin_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# urchin_room(<folder> <libraries>...) makes the target urchin_<folder>.
# Rooms are object libraries because nothing but a template names most components: an archive would drop them.
function(urchin_room room)
  urchin_sources(sources ${room})
  if(NOT sources)
    add_library(urchin_${room} INTERFACE)
    target_link_libraries(urchin_${room} INTERFACE ${ARGN})
    return()
  endif()
  add_library(urchin_${room} OBJECT ${sources})
  target_include_directories(urchin_${room} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(urchin_${room} PUBLIC fmt::fmt ${ARGN})
  target_sources(urchin_${room} INTERFACE $<TARGET_OBJECTS:urchin_${room}>)
  target_precompile_headers(urchin_${room} PRIVATE ${URCHIN_STANDARD_HEADERS})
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
