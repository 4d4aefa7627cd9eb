cmake_minimum_required(VERSION 3.25)
# Checks that every include between the program's layers runs downwards, and
# that the core and the command-line tools stay free of Qt:
#   cmake -DSOURCE_DIR=<repository> -P check_layers.cmake
# A layer may include its own folder and the folders it is built on.
set(uses_core core)
set(uses_toolkit core toolkit)
set(uses_charts core toolkit charts)
set(uses_tables core toolkit tables)
set(uses_calculators core toolkit charts tables calculators)
set(uses_app core toolkit charts tables calculators app)
set(layers core toolkit charts tables calculators app)

set(faults 0)
foreach(layer IN LISTS layers)
  file(GLOB sources ${SOURCE_DIR}/src/${layer}/*.h ${SOURCE_DIR}/src/${layer}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include [\"<]")
    foreach(line IN LISTS includes)
      if(line MATCHES "^#include \"([a-z]+)/" AND CMAKE_MATCH_1 IN_LIST layers
         AND NOT CMAKE_MATCH_1 IN_LIST uses_${layer})
        message(SEND_ERROR "${source}: ${line}: the ${layer} layer does not build on ${CMAKE_MATCH_1}")
        math(EXPR faults "${faults} + 1")
      endif()
      if(layer STREQUAL "core" AND line MATCHES "^#include <Q")
        message(SEND_ERROR "${source}: ${line}: the core uses no Qt")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

# The command-line tools build on the core alone, without Qt.
file(GLOB_RECURSE tools ${SOURCE_DIR}/tools/*.h ${SOURCE_DIR}/tools/*.cpp)
foreach(source IN LISTS tools)
  file(STRINGS ${source} includes REGEX "^#include [\"<]")
  foreach(line IN LISTS includes)
    if((line MATCHES "^#include \"([a-z]+)/" AND CMAKE_MATCH_1 IN_LIST layers AND NOT CMAKE_MATCH_1 STREQUAL "core")
       OR line MATCHES "^#include <Q")
      message(SEND_ERROR "${source}: ${line}: the tools build on the core alone")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) run against the layers")
endif()
message(STATUS "every include runs downwards through the layers")
