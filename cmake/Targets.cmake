include(GoogleTest)

# Gives a target every .cpp file under FOLDERS (default: the current one), less those under EXCLUDE.
# The files of one folder compile as one unit, which makes a full build about three times faster;
# so file-local names must differ within a folder.
function(billiards_sources target)
  cmake_parse_arguments(ARG "" "" "FOLDERS;EXCLUDE;LINK;PRIVATE" ${ARGN})
  if(NOT ARG_FOLDERS)
    set(ARG_FOLDERS .)
  endif()
  list(TRANSFORM ARG_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${excluded}(/|$)")
  endforeach()
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER "${target}_${folder}" group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
  target_sources(${target} PRIVATE ${sources})
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${BILLIARDS_BATCH} UNITY_BUILD_MODE GROUP)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LINK} PRIVATE ${ARG_PRIVATE})
endfunction()
option(BILLIARDS_BATCH "Compile each folder as one unit" ON)

# billiards_library(name [FOLDERS ...] [EXCLUDE ...] [LINK public...] [PRIVATE private...])
function(billiards_library target)
  add_library(${target} STATIC)
  billiards_sources(${target} ${ARGN})
endfunction()

function(billiards_program target)
  add_executable(${target})
  billiards_sources(${target} ${ARGN})
endfunction()

# A GoogleTest program whose cases CTest runs one by one, under the program's name as their label.
# CORES is how many a case keeps busy, if more than one.
function(billiards_tests target)
  cmake_parse_arguments(ARG "" CORES "" ${ARGN})
  if(NOT ARG_CORES)
    set(ARG_CORES 1)
  endif()
  billiards_program(${target} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE GTest::gmock GTest::gtest_main)
  target_compile_options(${target} PRIVATE -O0)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES LABELS ${target} TIMEOUT 600 PROCESSORS ${ARG_CORES})
endfunction()
