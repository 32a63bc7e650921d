# touchline_target(<name>): warnings and sanitizer flags shared by all our targets.
function(touchline_target name)
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

if(TOUCHLINE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
