cmake_minimum_required(VERSION 3.25)
# Checks that every include between the program's layers runs downwards, and
# that the core, the command-line tools and the Python module stay free of Qt:
#   cmake -DSOURCE_DIR=<repository> -P check_layers.cmake
# A layer may include its own folder and the folders it is built on. Every
# form of an include counts: quoted or angle-bracketed, with blanks after the
# "#", and a relative path that climbs into another layer's folder. The build
# refuses an upward include as well (each layer has its own include root);
# this check also reads files no target compiles and names the rule broken.
set(uses_core core)
set(uses_toolkit core toolkit)
set(uses_charts core toolkit charts)
set(uses_tables core toolkit tables)
set(uses_calculators core toolkit charts tables calculators)
set(uses_app core toolkit charts tables calculators app)
set(uses_tools core)
set(uses_python core)
set(layers core toolkit charts tables calculators app)

set(faults 0)
set(read 0)

# The layer folder an include names: "core/X.h", or a relative path resolved
# from the including file's folder into src/<layer>/; empty for anything else.
function(included_layer source path out)
  set(layer "")
  if(path MATCHES "^([a-z]+)/" AND CMAKE_MATCH_1 IN_LIST layers)
    set(layer ${CMAKE_MATCH_1})
  elseif(path MATCHES "\\.\\./")
    get_filename_component(folder ${source} DIRECTORY)
    get_filename_component(resolved ${folder}/${path} ABSOLUTE)
    if(resolved MATCHES "^${SOURCE_DIR}/src/([a-z]+)/" AND CMAKE_MATCH_1 IN_LIST layers)
      set(layer ${CMAKE_MATCH_1})
    endif()
  endif()
  set(${out} ${layer} PARENT_SCOPE)
endfunction()

# Checks every include of `sources` against the layers `allowed`; `qtFree`
# refuses Qt's headers as well.
function(check_sources name allowed qtFree)
  foreach(source IN LISTS ARGN)
    math(EXPR read "${read} + 1")
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
        continue()
      endif()
      set(path ${CMAKE_MATCH_1})
      included_layer(${source} ${path} layer)
      if(layer AND NOT layer IN_LIST allowed)
        message(NOTICE "${source}: ${line}: the ${layer} layer is not below ${name}")
        math(EXPR faults "${faults} + 1")
      endif()
      if(qtFree AND path MATCHES "^Q[A-Za-z]*(/|$)")
        message(NOTICE "${source}: ${line}: Qt is not for ${name}")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
  set(read ${read} PARENT_SCOPE)
endfunction()

foreach(layer IN LISTS layers)
  file(GLOB sources ${SOURCE_DIR}/src/${layer}/*.h ${SOURCE_DIR}/src/${layer}/*.cpp)
  set(qtFree OFF)
  if(layer STREQUAL "core")
    set(qtFree ON)
  endif()
  check_sources("the ${layer} layer" "${uses_${layer}}" ${qtFree} ${sources})
endforeach()

# The command-line tools build on the core alone, without Qt.
file(GLOB_RECURSE tools ${SOURCE_DIR}/tools/*.h ${SOURCE_DIR}/tools/*.cpp)
check_sources("the command-line tools" "${uses_tools}" ON ${tools})

# The Python module is a layer over the core alone, without Qt.
file(GLOB_RECURSE python ${SOURCE_DIR}/python/*.h ${SOURCE_DIR}/python/*.cpp)
check_sources("the Python module" "${uses_python}" ON ${python})

if(read EQUAL 0)
  message(FATAL_ERROR "no source file read under ${SOURCE_DIR}: nothing was checked")
endif()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) run against the layers")
endif()
message(STATUS "every include of ${read} files runs downwards through the layers")
