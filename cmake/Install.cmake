# `cmake --install` puts the program into bin/, the sample server that it starts into libexec/tessavo/ and its resources
# into share/tessavo/, where the program looks for them.

install(TARGETS tessavo RUNTIME DESTINATION bin)
install(TARGETS tessavo_sample_server RUNTIME DESTINATION libexec/tessavo)
install(DIRECTORY ${TESSAVO_RESOURCES} DESTINATION share/tessavo)
install(FILES resources/tessavo.desktop DESTINATION share/applications)
install(FILES resources/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tessavo.svg)
