# Precompiled headers for the test binaries. Each test batch parses
# GoogleTest, much of the standard library and the model's item and page
# headers before its own code; a copy of them parsed once is read instead.
# A precompiled copy only serves compilations with the flags it was made
# with, so the binaries are grouped: those reaching the toolkit (whose
# definitions change what the standard headers declare) share one copy,
# the other model tests another; the rest parse their headers as before.
option(QUILLO_PRECOMPILED_HEADERS "Precompile the headers the test binaries share" ${QUILLO_UNITY_BUILD})

# The headers most test batches include.
set(QUILLO_TEST_HEADERS
  <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional>
  <set> <sstream> <string> <unordered_map> <variant> <vector>
  <gtest/gtest.h>
  "${CMAKE_SOURCE_DIR}/model/core/DGItem.h"
  "${CMAKE_SOURCE_DIR}/model/document/DGDocument.h"
  "${CMAKE_SOURCE_DIR}/model/document/page/DGPage.h")
# and those of the window tests besides.
set(QUILLO_WINDOW_TEST_HEADERS ${QUILLO_TEST_HEADERS}
  <wx/bitmap.h> <wx/control.h> <wx/dialog.h> <wx/event.h> <wx/image.h> <wx/toplevel.h> <wx/window.h>)

# Sets ${out} to TRUE when ${target} links ${library}, directly or through
# the libraries it links.
function(quillo_target_reaches target library out)
  set(seen "")
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    if(current STREQUAL library)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    get_target_property(type ${current} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${current} LINK_LIBRARIES)
    endif()
    get_target_property(interface_links ${current} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface_links)
      if(link AND NOT link MATCHES "NOTFOUND$|\\$<")
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# A target that only makes the precompiled copy: compiled as the test
# binaries are (position-independent executables) with the usage
# requirements of ${libraries}.
function(quillo_add_header_donor name headers libraries)
  add_library(${name} OBJECT "${CMAKE_SOURCE_DIR}/cmake/PrecompiledHeaderDonor.cpp")
  target_link_libraries(${name} PRIVATE ${libraries} GTest::gtest)
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF UNITY_BUILD OFF)
  target_compile_options(${name} PRIVATE -fPIE)
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# Gives every test binary defined so far the copy of its group.
function(quillo_enable_precompiled_headers)
  quillo_add_header_donor(QuilloTestHeaders "${QUILLO_TEST_HEADERS}" Shapewell)
  quillo_add_header_donor(QuilloWindowTestHeaders "${QUILLO_WINDOW_TEST_HEADERS}" "Shapewell;QuilloWx")
  get_property(tests GLOBAL PROPERTY QUILLO_TEST_BINARIES)
  foreach(test IN LISTS tests)
    quillo_target_reaches(${test} Shapewell model)
    quillo_target_reaches(${test} QuilloWx window)
    if(NOT model)
      continue()
    endif()
    if(window)
      target_precompile_headers(${test} REUSE_FROM QuilloWindowTestHeaders)
    else()
      target_precompile_headers(${test} REUSE_FROM QuilloTestHeaders)
    endif()
    # A copy the compiler cannot use fails the build instead of being
    # parsed again unnoticed.
    target_compile_options(${test} PRIVATE -Winvalid-pch)
  endforeach()
endfunction()
