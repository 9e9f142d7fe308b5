# Script: links every entry of the folder FROM that the folder TO does not have itself.

function(link_entries from to)
  file(MAKE_DIRECTORY ${to})
  file(GLOB entries RELATIVE ${from} ${from}/*)
  list(REMOVE_ITEM entries AreaCount.bytes)
  foreach(entry ${entries})
    if(NOT EXISTS ${to}/${entry})
      file(CREATE_LINK ${from}/${entry} ${to}/${entry} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# Every build writes its own area table beside the pages, so that folder must not be a link.
if(IS_SYMLINK ${TO}/ColoringPages)
  file(REMOVE ${TO}/ColoringPages)
endif()
link_entries(${FROM}/ColoringPages ${TO}/ColoringPages)
link_entries(${FROM} ${TO})
