# The Windows installer (NSIS) and the portable zip: the program alone in its
# folder, with its licence; a Start-menu entry, an uninstaller and an entry in
# the list of installed programs.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_FILE_NAME tessivan-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tessivan)
set(CPACK_PACKAGE_EXECUTABLES tessivan Tessivan)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_NSIS_PACKAGE_NAME Tessivan)
set(CPACK_NSIS_DISPLAY_NAME Tessivan)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${TESSIVAN_ICO})
set(CPACK_NSIS_MUI_UNIICON ${TESSIVAN_ICO})
set(CPACK_NSIS_INSTALLED_ICON_NAME tessivan.exe)
set(CPACK_NSIS_URL_INFO_ABOUT ${TESSIVAN_CONTACT_ADDRESS})
set(CPACK_NSIS_CONTACT ${ContactMail})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# makensis makes 32-bit installers unless told otherwise, and 64-bit Windows
# without its 32-bit part (Debian's Wine, for one) cannot run those.
set(CPACK_NSIS_EXECUTABLE ${CMAKE_CURRENT_SOURCE_DIR}/windows/makensis-win64)
