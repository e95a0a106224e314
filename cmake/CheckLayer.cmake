# Fails when a file of one layer includes a layer that it may not know.
#
#   cmake -DROOT=<src> -DLAYER=<name> -DALLOWED=<a,b,c> -P CheckLayer.cmake

cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" allowed "${ALLOWED},${LAYER}")
file(GLOB_RECURSE files ${ROOT}/${LAYER}/*.h ${ROOT}/${LAYER}/*.cpp)

foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^[^\"<]*[\"<]([a-z]+)/.*" "\\1" folder "${include}")
    if(include MATCHES "\\.\\./")
      message(SEND_ERROR "${file}: ${include}: name headers from src/ down")
    elseif(IS_DIRECTORY "${ROOT}/${folder}")
      if(NOT folder IN_LIST allowed)
        message(SEND_ERROR "${file}: ${include}: ${LAYER}/ may not include ${folder}/")
      endif()
    elseif(include MATCHES "[\"<](SDL|AL/)" AND NOT LAYER STREQUAL "host")
      message(SEND_ERROR "${file}: ${include}: only host/ knows the device's libraries")
    endif()
  endforeach()
endforeach()
