# Precompiled headers: the standard headers most of our files include (and GoogleTest in the
# tests) are parsed once per group of targets that share compiler flags, not once per file. Only
# system headers go in: a change to one of our own headers must not rebuild everything.
option(TOUCHLINE_PCH "Precompile the standard headers (and GoogleTest in the tests)" ON)

set(TOUCHLINE_PCH_STD
  <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem>
  <functional> <map> <memory> <mutex> <optional> <set> <sstream> <string> <thread>
  <unordered_map> <utility> <vector>)

if(TOUCHLINE_PCH)
  # ccache caches a file built against a precompiled header only when it sees the header's
  # includes (-fpch-preprocess for GCC), the header carries no timestamp (clang), and it is told
  # that the header's macros and time macros may go unseen (sloppiness, kept with the user's own).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
    # GCC 12 misreads std::string's own copies ("literal" + std::string, inlined from a
    # precompiled <string>) as out of bounds at -O3 (GCC bug 105651, which is why -Wrestrict is
    # off): with the header precompiled it reports them under these names too, in files that
    # compile clean without it. clang's bounds warnings and AddressSanitizer still check them.
    add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
  foreach(lang C CXX)
    set(_launcher "${CMAKE_${lang}_COMPILER_LAUNCHER}")
    list(LENGTH _launcher _n)
    if(_n EQUAL 1 AND _launcher MATCHES "(^|/)ccache$")
      execute_process(COMMAND ${_launcher} --get-config sloppiness OUTPUT_VARIABLE _sloppy
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      string(REPLACE " " "" _sloppy "${_sloppy}")
      if(_sloppy)
        set(_sloppy "${_sloppy},")
      endif()
      set(CMAKE_${lang}_COMPILER_LAUNCHER env "CCACHE_SLOPPINESS=${_sloppy}pch_defines,time_macros"
        ${_launcher})
    endif()
  endforeach()
endif()

# touchline_pch_group(<group> <link libraries>... [HEADERS <extra headers>...] [DEFINITIONS
# <definitions>...]): an object library that builds the precompiled header of a group of targets
# with the same flags as theirs (they link the same libraries and define the same macros).
function(touchline_pch_group group)
  if(NOT TOUCHLINE_PCH)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBRARIES;HEADERS;DEFINITIONS")
  set(src "${CMAKE_CURRENT_BINARY_DIR}/${group}_pch.cpp")
  if(NOT EXISTS "${src}")
    file(WRITE "${src}" "// The precompiled header's own object: nothing else.\n")
  endif()
  add_library(${group}_pch OBJECT "${src}")
  touchline_target(${group}_pch)
  target_link_libraries(${group}_pch PRIVATE ${arg_LIBRARIES})
  if(arg_DEFINITIONS)
    target_compile_definitions(${group}_pch PRIVATE ${arg_DEFINITIONS})
  endif()
  target_precompile_headers(${group}_pch PRIVATE ${TOUCHLINE_PCH_STD} ${arg_HEADERS})
endfunction()

# touchline_use_pch(<target> <group>): <target> compiles against its group's precompiled header.
function(touchline_use_pch target group)
  if(TOUCHLINE_PCH)
    target_precompile_headers(${target} REUSE_FROM ${group}_pch)
  endif()
endfunction()
