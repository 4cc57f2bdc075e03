# Run as a script: cmake -DROOT=<folder> -P CheckWriteMakers.cmake
#
# A write of a design is made only in src/design/DesignDoor.cpp and
# src/design/DesignGate.cpp, which the compiler knows by the name of the file
# it reads (core/DesignWrite.h). The language cannot seal that name: a line
# directive names any file, a source of either name in another folder passes
# as the file itself, and the compiler's options that map the sources'
# folders to others rename them all. None may stand anywhere in the
# project's sources or build files, so that the build's tests fail on any.
# Build trees (a folder holding a CMakeCache.txt) are not the project's.

if(NOT ROOT OR NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "ROOT names the folder whose sources are checked")
endif()

set(extensions c cc cpp cxx c++ h hh hpp hxx h++ inl ipp tpp)
set(globs)
foreach(extension IN LISTS extensions)
  list(APPEND globs "${ROOT}/*.${extension}")
endforeach()
file(GLOB_RECURSE sources LIST_DIRECTORIES false ${globs} "${ROOT}/CMakeLists.txt" "${ROOT}/*.cmake"
     "${ROOT}/*.sh" "${ROOT}/*.json")
file(GLOB_RECURSE caches LIST_DIRECTORIES false "${ROOT}/*/CMakeCache.txt")
set(builds)
foreach(cache IN LISTS caches)
  get_filename_component(build "${cache}" DIRECTORY)
  list(APPEND builds "${build}/")
endforeach()

set(faults)
set(checked 0)
foreach(source IN LISTS sources)
  set(inBuild FALSE)
  foreach(build IN LISTS builds)
    string(FIND "${source}" "${build}" at)
    if(at EQUAL 0)
      set(inBuild TRUE)
      break()
    endif()
  endforeach()
  if(inBuild)
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(RELATIVE_PATH path "${ROOT}" "${source}")

  get_filename_component(name "${source}" NAME)
  if((name STREQUAL "DesignDoor.cpp" OR name STREQUAL "DesignGate.cpp") AND NOT path STREQUAL "src/design/${name}")
    list(APPEND faults "${path}: a source named ${name} outside src/design would make writes as the design's own does")
  endif()

  get_filename_component(extension "${source}" LAST_EXT)
  if(name STREQUAL "CMakeLists.txt" OR extension MATCHES "^\\.(cmake|sh|json)$")
    file(STRINGS "${source}" maps REGEX "(file|macro)-prefix-ma[p]")
    if(maps)
      list(APPEND faults "${path}: a compiler option maps the sources' folders, renaming their files")
    endif()
    continue()
  endif()

  # Lines a backslash joins are one line to the compiler. A directive starts
  # a line, after blanks or comments closed on it, with # or its digraph %:;
  # "line" or a number after it names the file the compiler reports.
  file(READ "${source}" content)
  string(REGEX REPLACE "\\\\\r?\n" "" content "${content}")
  string(REGEX MATCH "(^|\n)[ \t]*(/\\*([^*]|\\*+[^*/])*\\*+/[ \t]*)*(#|%:)[ \t]*(line([^A-Za-z0-9_]|$)|[0-9])"
         directive "${content}")
  if(directive)
    list(APPEND faults "${path}: a line directive names the file the compiler takes it for")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "A source could make design writes as the design door or the design gate:\n${text}")
endif()
message(STATUS "No source of ${checked} under ${ROOT} names itself the design door or the design gate")
