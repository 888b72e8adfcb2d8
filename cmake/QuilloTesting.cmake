# Tests are GoogleTest binaries that sit beside the code they test; each binary
# is one CTest entry, which keeps test start-up cheap under the sanitizers.
if(QUILLO_BUILD_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
endif()

# Real drawings of other programs that the project shares beside its
# checkouts without copying them in (some may not be redistributed with it);
# tests that read them skip where the folder is absent.
set(QUILLO_SHARED_TEST_FILES "${CMAKE_SOURCE_DIR}/../shared/testfiles")

# A test that loops fails by its name after this many seconds instead of
# holding up the run; the margins are wide over the slowest binary under the
# sanitizers. GUI tests start a display server and the toolkit.
set(QUILLO_TEST_TIMEOUT 300)
set(QUILLO_GUI_TEST_TIMEOUT 600)

# A folder's fixtures (its tests/data) reach its test binaries under one name.
function(quillo_pass_test_data name)
  if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
    target_compile_definitions(${name} PRIVATE QUILLO_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  endif()
endfunction()

# A binary whose tests talk to the loopback HTTP server of
# platform/testing/LocalHttpServer.h gets the server's script.
function(quillo_use_http_test_server name)
  if(TARGET ${name})
    target_compile_definitions(${name} PRIVATE
      QUILLO_HTTP_TEST_SERVER="${CMAKE_SOURCE_DIR}/platform/testing/http_test_server.py")
  endif()
endfunction()

# quillo_add_lower_model_tests(SOURCES <files...>)
# Tests of the model's lower level, whatever their folder, build and run once,
# in LowerModelTests (model/CMakeLists.txt), which links that level alone.
function(quillo_add_lower_model_tests)
  if(NOT QUILLO_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  foreach(source IN LISTS ARG_SOURCES)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE file)
    set_property(GLOBAL APPEND PROPERTY QUILLO_LOWER_MODEL_TEST_SOURCES "${file}")
  endforeach()
endfunction()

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
  set_property(GLOBAL APPEND PROPERTY QUILLO_TEST_BINARIES ${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main)
  quillo_pass_test_data(${name})
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${QUILLO_TEST_TIMEOUT}
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp")
endfunction()

# quillo_add_gui_test(<name> SOURCES <files...> LIBRARIES <targets...> [SHARDS <n>])
# A test of what a window shows. It runs under an X server of its own
# (scripts/with-own-x-server.sh) when Xvfb exists, else on $DISPLAY, and
# reports itself skipped when no X server can be opened. Each run has its own
# server, so GUI tests run side by side like the others. SHARDS splits a long
# binary into that many CTest entries, each running its share of the tests
# (GoogleTest's sharding), so that its tests spread over the cores too. GTK
# keeps its caches until the process ends, which the leak checker would
# report, so it is off here.
function(quillo_add_gui_test name)
  if(NOT QUILLO_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY QUILLO_TEST_BINARIES ${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} QuilloGuiTestSupport)
  quillo_pass_test_data(${name})
  set(command $<TARGET_FILE:${name}> --gtest_brief=1)
  find_program(QUILLO_XVFB Xvfb)
  if(QUILLO_XVFB)
    set(command "${CMAKE_SOURCE_DIR}/scripts/with-own-x-server.sh" ${command})
  endif()
  set(environment "NO_AT_BRIDGE=1;GDK_BACKEND=x11;ASAN_OPTIONS=detect_leaks=0:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  if(NOT ARG_SHARDS)
    add_test(NAME ${name} COMMAND ${command})
    quillo_set_gui_test_properties(${name} "${environment}")
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}_${shard} COMMAND ${command})
    quillo_set_gui_test_properties(${name}_${shard}
      "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# GUI binaries are the longest tests; a fresh checkout has no timings from an
# earlier run, so their cost starts them first and the short ones fill in
# around them instead of a GUI binary running alone at the end.
function(quillo_set_gui_test_properties test environment)
  set_tests_properties(${test} PROPERTIES
    SKIP_RETURN_CODE 77
    COST 100
    TIMEOUT ${QUILLO_GUI_TEST_TIMEOUT}
    ENVIRONMENT "${environment}")
endfunction()
