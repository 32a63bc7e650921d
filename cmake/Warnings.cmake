option(TOUCHLINE_WERROR "Treat compiler warnings as errors in our own targets" ON)

# touchline_target(<name>): warnings and sanitizer flags shared by all our targets, and the unity
# build (cmake/Unity.cmake) when it is on.
function(touchline_target name)
  # -Wrestrict is off: GCC 12 reports false overlaps inside std::string's operator+
  # ("literal" + std::to_string(n)), GCC bug 105651.
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-missing-field-initializers
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
  if(TOUCHLINE_WERROR)
    target_compile_options(${name} PRIVATE -Werror)
  endif()
  # GCC 12 at -O1 with the sanitizers reports uninitialised members inside std::regex's own
  # std::function (false positives, GCC bug 105562); the optimised builds keep the warning.
  if(TOUCHLINE_SANITIZE OR TOUCHLINE_TSAN)
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  touchline_unity(${name})
endfunction()

if(TOUCHLINE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# ThreadSanitizer build of the tests that race worker threads (scripts/test builds only those).
option(TOUCHLINE_TSAN "Build with ThreadSanitizer" OFF)
if(TOUCHLINE_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
