# Shipped data folders live in the source tree and are mirrored beside the
# binaries, where the program looks for them at run time.
function(quillo_copy_data_folder folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/${folder}"
       "${CMAKE_SOURCE_DIR}/${folder}/*")
  foreach(file IN LISTS files)
    configure_file("${CMAKE_SOURCE_DIR}/${folder}/${file}"
                   "${CMAKE_BINARY_DIR}/bin/${folder}/${file}" COPYONLY)
  endforeach()
endfunction()
