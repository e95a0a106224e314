# Lays assets/ and the font beside the programs, where they look for them.

set(CUSHION_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)

find_file(CUSHION_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand /usr/share/fonts/TTF REQUIRED)
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)

add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/assets.stamp
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${CUSHION_ASSETS_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CUSHION_ASSETS_DIR}/Fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${CUSHION_FONT} ${CUSHION_ASSETS_DIR}/Fonts/
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/assets.stamp
  DEPENDS ${asset_files} ${CUSHION_FONT}
  COMMENT "Copying assets"
  VERBATIM)
add_custom_target(assets ALL DEPENDS ${PROJECT_BINARY_DIR}/assets.stamp)
