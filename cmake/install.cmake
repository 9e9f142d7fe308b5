# What `cmake --install` gives. The app finds its resources from its own place, so the whole may be moved.

install(TARGETS tinsel DESTINATION bin)
install(DIRECTORY ${TINSEL_RESOURCES}/ DESTINATION share/tinsel)
install(FILES ${TINSEL_RESOURCES}/Images/app_icon.png DESTINATION share/icons/hicolor/512x512/apps RENAME tinsel.png)
install(FILES src/desktop/tinsel.desktop DESTINATION share/applications)
