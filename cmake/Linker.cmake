# The linker: lld when the machine has it (scripts/deps.sh installs Debian's lld). Every test
# executable, fuzz target and tool links the whole game; lld links one several times faster than
# GNU ld, most of all the sanitizer build's, which carry debug lines. Off with -DTOUCHLINE_LLD=OFF.
find_program(TOUCHLINE_LLD_PROGRAM ld.lld)
if(TOUCHLINE_LLD_PROGRAM)
  option(TOUCHLINE_LLD "Link with lld" ON)
else()
  option(TOUCHLINE_LLD "Link with lld" OFF)
endif()
if(TOUCHLINE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
