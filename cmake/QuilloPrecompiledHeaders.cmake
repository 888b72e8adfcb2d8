# Precompiled headers for the test build. Each batch of the model, of what
# builds on it and of their tests parses much of the standard library and
# the model's item and page headers (the tests GoogleTest too) before its
# own code; a copy of them parsed once is read instead. A precompiled copy
# only serves compilations with the flags it was made with, so the targets
# are grouped: libraries or test binaries, each with or without the toolkit
# (whose definitions change what the standard headers declare); targets
# below the model parse their headers as before.
option(QUILLO_PRECOMPILED_HEADERS "Precompile the headers the model's batches share" ${QUILLO_UNITY_BUILD})

# The headers most batches over the model include,
set(QUILLO_MODEL_HEADERS
  <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional>
  <set> <sstream> <string> <unordered_map> <variant> <vector>
  "${CMAKE_SOURCE_DIR}/model/core/DGItem.h"
  "${CMAKE_SOURCE_DIR}/model/document/DGDocument.h"
  "${CMAKE_SOURCE_DIR}/model/document/page/DGPage.h")
# those of the window code besides,
set(QUILLO_WINDOW_HEADERS
  <wx/bitmap.h> <wx/control.h> <wx/dialog.h> <wx/event.h> <wx/image.h> <wx/toplevel.h> <wx/window.h>)
# and the tests'.
set(QUILLO_TEST_HEADERS <gtest/gtest.h>)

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

# A target that only makes the precompiled copy of ${headers}, compiled as
# libraries are (position-independent code) or as executables are, with the
# usage requirements of the model's levels and of ${libraries}. It links
# what the model links, not the model, which reads the copy itself.
function(quillo_add_header_donor name kind headers libraries)
  add_library(${name} OBJECT "${CMAKE_SOURCE_DIR}/cmake/PrecompiledHeaderDonor.cpp")
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE Corvel QuilloGdiplus QuilloRichText ${libraries})
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  if(kind STREQUAL "EXECUTABLE")
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${name} PRIVATE -fPIE)
  endif()
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# The donor whose copy serves ${target}, or nothing for a target below the
# model.
function(quillo_header_donor_of target out)
  set(${out} "" PARENT_SCOPE)
  get_target_property(type ${target} TYPE)
  quillo_target_reaches(${target} Shapewell model)
  if(NOT model AND NOT target MATCHES "^Shapewell(Lower|Upper)$")
    return()
  endif()
  quillo_target_reaches(${target} QuilloWx window)
  set(donor QuilloModel)
  if(window)
    set(donor QuilloWindow)
  endif()
  if(type STREQUAL "EXECUTABLE")
    get_property(tests GLOBAL PROPERTY QUILLO_TEST_BINARIES)
    if(NOT target IN_LIST tests)
      return()
    endif()
    string(APPEND donor "TestHeaders")
  elseif(type MATCHES "^(STATIC|SHARED|OBJECT)_LIBRARY$")
    string(APPEND donor "Headers")
  else()
    return()
  endif()
  set(${out} ${donor} PARENT_SCOPE)
endfunction()

# Gives every target defined so far the copy of its group.
function(quillo_enable_precompiled_headers)
  quillo_collect_targets("${CMAKE_SOURCE_DIR}" targets)
  quillo_add_header_donor(QuilloModelHeaders LIBRARY "${QUILLO_MODEL_HEADERS}" "")
  quillo_add_header_donor(QuilloWindowHeaders LIBRARY "${QUILLO_MODEL_HEADERS};${QUILLO_WINDOW_HEADERS}" QuilloWx)
  quillo_add_header_donor(QuilloModelTestHeaders EXECUTABLE
    "${QUILLO_MODEL_HEADERS};${QUILLO_TEST_HEADERS}" GTest::gtest)
  quillo_add_header_donor(QuilloWindowTestHeaders EXECUTABLE
    "${QUILLO_MODEL_HEADERS};${QUILLO_WINDOW_HEADERS};${QUILLO_TEST_HEADERS}" "QuilloWx;GTest::gtest")
  foreach(target IN LISTS targets)
    quillo_header_donor_of(${target} donor)
    if(NOT donor)
      continue()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${donor})
    # A copy the compiler cannot use fails the build instead of being
    # parsed again unnoticed.
    target_compile_options(${target} PRIVATE -Winvalid-pch)
  endforeach()
endfunction()
