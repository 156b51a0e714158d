# tesmara_library(NAME DEPS...): a static library of every .cpp below the
# current folder, except those of subfolders with a CMakeLists.txt of their own
# (their own targets); an interface library while the folder has no sources yet.
function(tesmara_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file IN LISTS own_lists)
    get_filename_component(own_folder ${list_file} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${own_folder}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# tesmara_tests(NAME): one test program of every .cpp in the current folder.
function(tesmara_tests name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/common/pinned_fonts.cpp)
  target_link_libraries(${name} PRIVATE tesmara_all GTest::gtest GTest::gmock GTest::gtest_main)
  tesmara_test_definitions(${name})
  if(TESMARA_PRECOMPILED_HEADERS)
    target_precompile_headers(${name} REUSE_FROM tesmara_test_headers)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "TESMARA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# What every test program is compiled with: where the sources and the build are.
function(tesmara_test_definitions name)
  target_compile_definitions(${name} PRIVATE
    TESMARA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TESMARA_BINARY_DIR="${PROJECT_BINARY_DIR}")
endfunction()
