# The floors of the house, checked on the sources: the ground floor's rules
# (src/frame/, its windows frm* aside) and the widget kit (src/ui/) include no
# header of the subsystems above them, and the Game's header only names the
# modules it owns. Run by ctest as cmake -DSOURCE_DIR=<src> -P Layering.cmake.
set(above "boxoffice|staff|property|extras|goals")
set(include_line "^[ \t]*#[ \t]*include[ \t]*\"")

file(GLOB ground ${SOURCE_DIR}/frame/*.h ${SOURCE_DIR}/frame/*.cpp)
list(FILTER ground EXCLUDE REGEX "/frm[^/]*$")
file(GLOB kit ${SOURCE_DIR}/ui/*.h ${SOURCE_DIR}/ui/*.cpp)

set(faults "")
foreach(source ${ground} ${kit})
  file(STRINGS ${source} lines REGEX "${include_line}(${above})/")
  foreach(line ${lines})
    string(APPEND faults "\n  ${source}: ${line}")
  endforeach()
endforeach()
file(STRINGS ${SOURCE_DIR}/app/Game.h lines REGEX "${include_line}")
foreach(line ${lines})
  string(APPEND faults "\n  ${SOURCE_DIR}/app/Game.h: ${line}")
endforeach()

if(faults)
  message(FATAL_ERROR "A floor includes what stands above it:${faults}")
endif()
