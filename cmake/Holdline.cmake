# holdline_layer(<target> <folder> [USES <libraries>...]): puts an existing library in
# the one-way graph. It links the libraries it uses (those below it, named before it)
# and sees only their folders and its own: every library gets an include directory
# holding just a link to its folder, passed on to whoever links it, so an include of a
# folder above fails to compile. The layering test reads the same graph.
function(holdline_layer target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
  set(inc ${CMAKE_BINARY_DIR}/layers/${target})
  get_filename_component(parent ${inc}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${inc}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${inc})
  set(below "")
  foreach(dep ${arg_USES})
    get_target_property(dep_folder ${dep} HOLDLINE_FOLDER)
    if(NOT dep_folder)
      message(FATAL_ERROR "${target} uses ${dep}, which is not in the graph below it")
    endif()
    list(APPEND below ${dep_folder})
  endforeach()
  target_link_libraries(${target} PUBLIC ${arg_USES})
  set_target_properties(${target} PROPERTIES HOLDLINE_FOLDER ${folder} HOLDLINE_USES "${arg_USES}")
  string(REPLACE ";" "," below "${below}")
  set_property(GLOBAL APPEND PROPERTY HOLDLINE_LAYERS "${folder}=${below}")
  set_property(GLOBAL APPEND PROPERTY HOLDLINE_LAYER_TARGETS ${target})
endfunction()

# holdline_library(<target> <folder> [USES <libraries>...]): a static library of the
# .cpp files directly in <folder> (subfolders are libraries of their own), in the graph.
function(holdline_library target folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} STATIC ${sources})
  holdline_layer(${target} ${folder} ${ARGN})
endfunction()

# Fails the configure step when a library of the graph links one of ours it does not
# name in USES (a link added by hand could close a circle).
function(holdline_check_links)
  get_property(targets GLOBAL PROPERTY HOLDLINE_LAYER_TARGETS)
  foreach(t ${targets})
    get_target_property(uses ${t} HOLDLINE_USES)
    get_target_property(links ${t} LINK_LIBRARIES)
    foreach(l ${links})
      if(l IN_LIST targets AND NOT l IN_LIST uses)
        message(FATAL_ERROR "${t} links ${l} without naming it in USES")
      endif()
    endforeach()
  endforeach()
endfunction()

# holdline_test(<name> <folder> <libs...>): one GoogleTest program per test folder.
function(holdline_test name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  # GoogleTest's headers are the larger part of every test file's compile.
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  # Discovery flattens a list given in PROPERTIES, so only its first variable would
  # arrive: the environment is set by a file that CTest reads after the test list.
  set(env "HOLDLINE_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  list(APPEND env "XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache")
  set(envFile ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${envFile} "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${env}]==])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${envFile})
endfunction()
