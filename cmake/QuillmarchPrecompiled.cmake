# Precompiled headers, off unless QM_PCH=ON. Where mapping a large file is
# cheap they save parsing the same standard headers (and GoogleTest in every
# test file) again and again. On the 2-core virtual machines this was measured
# on, each file paid more system time to map the 90-120 MB header images than
# it saved in parsing: a cold debug build took 27 minutes with them against
# 20 without. Measure before turning them on elsewhere.
#
# GCC drops a precompiled header whose macros differ from the file's own (the
# SDL flags define _REENTRANT, an optimised build __OPTIMIZE__), so the headers
# are compiled by small targets that carry the same options as their readers;
# -Winvalid-pch says so, should a reader ever fall back to the plain headers.
# clang refuses rather than falls back, and its fuzz build mixes sanitizer
# options, so only GCC builds use them.
#
# ccache caches both the header and its readers given -fpch-preprocess and the
# sloppiness set with the launcher in the top CMakeLists.txt.
option(QM_PCH "Precompile the standard headers and GoogleTest (GCC)" OFF)

set(QM_STD_PCH_HEADERS
  <algorithm> <array> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
  <filesystem> <functional> <limits> <map> <memory> <numbers> <optional> <set>
  <span> <string> <string_view> <utility> <vector>)
set(QM_TEST_PCH_HEADERS ${QM_STD_PCH_HEADERS} <gtest/gtest.h>)

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR CMAKE_DISABLE_PRECOMPILE_HEADERS)
  set(QM_PCH OFF)
endif()

# qm_pch_host(<name> <headers-var> <links>...): a target that only compiles the
# headers in <headers-var>, with the options of a target linking <links>.
function(qm_pch_host name headers)
  if(NOT QM_PCH)
    return()
  endif()
  set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "// Compiles the precompiled headers of the targets that reuse them.\n")
  endif()
  add_library(${name} OBJECT ${stub})
  target_link_libraries(${name} PRIVATE qm_options ${ARGN})
  target_precompile_headers(${name} PRIVATE ${${headers}})
  target_compile_options(${name} PRIVATE -fpch-preprocess)
endfunction()

# qm_use_pch(<target> <host>): <target> reads the headers compiled by <host>.
function(qm_use_pch target host)
  if(NOT QM_PCH)
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${host})
  target_compile_options(${target} PRIVATE -fpch-preprocess -Winvalid-pch)
endfunction()

# qm_own_pch(<target> <headers-var>): <target> compiles the headers itself,
# for the one whose options no host shares.
function(qm_own_pch target headers)
  if(NOT QM_PCH)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${${headers}})
  target_compile_options(${target} PRIVATE -fpch-preprocess -Winvalid-pch)
endfunction()

# qm_precompile_folder(<host>): every target of the calling folder that does not
# have its own headers yet reads those of <host>.
function(qm_precompile_folder host)
  if(NOT QM_PCH)
    return()
  endif()
  get_property(targets DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(kind ${target} TYPE)
    if(NOT kind MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR target STREQUAL host)
      continue()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(NOT own AND NOT reused)
      qm_use_pch(${target} ${host})
    endif()
  endforeach()
endfunction()
