# Installs the window icon as the theme icon "quorvane", in the hicolor folder of its size
# (a PNG keeps its width and height at bytes 16..23).
file(READ "${QV_ICON}" size HEX OFFSET 16 LIMIT 8)
string(SUBSTRING "${size}" 0 8 width)
string(SUBSTRING "${size}" 8 8 height)
math(EXPR width "0x${width}")
math(EXPR height "0x${height}")
if(NOT width EQUAL height)
  message(FATAL_ERROR "${QV_ICON} is ${width}x${height}; a theme icon must be square")
endif()
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${QV_ICON_THEME_DIR}/${width}x${height}/apps"
     TYPE FILE RENAME quorvane.png FILES "${QV_ICON}")
