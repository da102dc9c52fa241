# The programs find their resources relative to themselves, so the folders' names are fixed and the prefix is free.
install(TARGETS wildmarch wildmarch-server DESTINATION bin)
install(DIRECTORY ${WILDMARCH_SHARE} DESTINATION share PATTERN Licences EXCLUDE PATTERN AppIcon.png EXCLUDE)
install(DIRECTORY ${WILDMARCH_SHARE}/Licences/ DESTINATION share/doc/wildmarch/licences)
install(FILES ${WILDMARCH_SHARE}/AppIcon.png DESTINATION share/icons/hicolor/512x512/apps RENAME wildmarch.png)
install(FILES content/wildmarch.desktop DESTINATION share/applications)
