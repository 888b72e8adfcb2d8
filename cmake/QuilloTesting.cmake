# Tests are GoogleTest binaries that sit beside the code they test; each binary
# is one CTest entry, which keeps test start-up cheap under the sanitizers.
if(QUILLO_BUILD_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
endif()

# quillo_add_test(<name> SOURCES <files...> LIBRARIES <targets...>)
function(quillo_add_test name)
  if(NOT QUILLO_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  # The model's tests share one test item, page fixture and predicates.
  if("Shapewell" IN_LIST ARG_LIBRARIES)
    list(APPEND ARG_LIBRARIES ShapewellTestSupport)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp")
endfunction()
