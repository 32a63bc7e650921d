# Unity builds: with TOUCHLINE_UNITY on, each of our targets compiles its .cpp files in batches, a
# batch being one translation unit that includes its files one after another. The headers our files
# share (the engine's, GoogleTest's, nlohmann::json's) are then parsed, and their templates
# instantiated and optimised, once a batch instead of once a file: a fresh build takes about half
# the compiler time. scripts/test builds this way; a plain configure does not, so an edit rebuilds
# only its own file and a missing #include (one a file got from the file before it in its batch)
# still shows.
#
# Files of one target share a batch, so two files of a target never give one name internal linkage
# (an anonymous-namespace helper or a file-static function of the same name): two files with
# `namespace { int rowOf(...) }` would clash, or worse, overload each other. Each such helper gets a
# name of its own file's (a suffix or a word naming what it is for). A file that must be its own
# translation unit (it defines a library's implementation macros, say) is listed in
# touchline_unity_exclude. Files with their own compile options (the -O0 clip tables) are left out
# of the batches by CMake itself.
option(TOUCHLINE_UNITY "Compile each target's files in batches (unity build)" OFF)
set(TOUCHLINE_UNITY_BATCH 8 CACHE STRING "How many .cpp files one unity batch holds")

# touchline_unity(<target>): <target> compiles in batches when TOUCHLINE_UNITY is on.
function(touchline_unity target)
  if(TOUCHLINE_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TOUCHLINE_UNITY_BATCH})
    # GCC warns of a type from an anonymous namespace (or a coroutine frame) used by a type in an
    # included file, which every file of a batch is: the warning is for headers and has nothing to
    # say about a batch.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# touchline_unity_exclude(<target> <source>...): these sources of <target> stay translation units
# of their own.
function(touchline_unity_exclude target)
  set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
