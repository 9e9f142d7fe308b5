# Gathers what the app reads at run time in build/resources. Whatever writes there is a dependency of `resources`.

set(TINSEL_RESOURCES ${CMAKE_BINARY_DIR}/resources)
set(TINSEL_ARTWORK_FROM "" CACHE PATH "The resources of another build, whose artwork is used instead of drawing it")

add_custom_target(resources ALL)

# tinsel_copy_resources(NAME SOURCE DESTINATION [SOURCE DESTINATION]...), destinations within the resources.
function(tinsel_copy_resources name)
  set(copies)
  while(ARGN)
    list(POP_FRONT ARGN source destination)
    add_custom_command(OUTPUT ${TINSEL_RESOURCES}/${destination} DEPENDS ${source} COMMENT "Copying ${destination}"
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${TINSEL_RESOURCES}/${destination})
    list(APPEND copies ${TINSEL_RESOURCES}/${destination})
  endwhile()
  add_custom_target(${name} DEPENDS ${copies})
  add_dependencies(resources ${name})
endfunction()

file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/*)
list(TRANSFORM assets REPLACE "^(.+)$" "${CMAKE_SOURCE_DIR}/assets/\\1;\\1")
tinsel_copy_resources(assets ${assets})
