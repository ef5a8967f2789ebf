# The Windows version: one folder that runs as it is on a Windows with
# nothing else installed, packed as a zip and as an installer. The window
# program takes the name its version record gives it; both programs, the
# toolkit's libraries, the plugins Qt looks for in the folders beside the
# programs, and the compiler's runtime lie in the top folder.

set_target_properties(veldrake PROPERTIES OUTPUT_NAME VELDRAKE)
install(TARGETS veldrake veldrake-cli RUNTIME DESTINATION .)

install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets RUNTIME DESTINATION .)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin LIBRARY DESTINATION platforms)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin LIBRARY DESTINATION styles)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QGifPlugin Qt6::QICOPlugin Qt6::QJpegPlugin LIBRARY DESTINATION imageformats)

# MinGW's C++ runtime, which the programs and the toolkit link to; Windows
# has the C library (msvcrt.dll) itself.
if(MINGW)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
                    OUTPUT_VARIABLE runtime_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_dll}" OR NOT EXISTS "${runtime_dll}")
      message(FATAL_ERROR "The compiler does not know where ${dll} is")
    endif()
    install(FILES "${runtime_dll}" DESTINATION .)
  endforeach()
endif()

# CPack strips the programs it installs; the toolkit's libraries and plugins
# and the compiler's runtime (libstdc++ with its debugging records) come as
# they were built, so a stripping install strips them too.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE veldrake_dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    foreach(dll IN LISTS veldrake_dlls)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

# The licence and a short read-me, with Windows line ends.
configure_file("${CMAKE_SOURCE_DIR}/LICENSE" LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(windows/README.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
# Qt's own words for the dialogs' buttons, beside the window's translations
# (translations/CMakeLists.txt).
if(VELDRAKE_QT_QM_FILES)
  install(FILES ${VELDRAKE_QT_QM_FILES} DESTINATION translations)
endif()

install(FILES "${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt" "${CMAKE_CURRENT_BINARY_DIR}/README.txt" DESTINATION .)

# The zip holds the folder VELDRAKE-<version>-win64; the installer is
# VELDRAKE-<version>-win64-setup.exe (windows/cpack_names.cmake), with a
# Start-menu entry, an entry under the installed programs with the icon, and
# an uninstaller; /S installs without a question, /D=FOLDER elsewhere.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME "VELDRAKE-${PROJECT_VERSION}-win64")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_SOURCE_DIR}/windows/cpack_names.cmake")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "VELDRAKE")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "VELDRAKE")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt")
set(CPACK_NSIS_PACKAGE_NAME "VELDRAKE")
set(CPACK_NSIS_DISPLAY_NAME "VELDRAKE ${PROJECT_VERSION}")
# A 64-bit installer for a 64-bit program: it installs into the 64-bit
# Program Files and registers the program in the 64-bit registry.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON "${VELDRAKE_ICON_FILE}")
set(CPACK_NSIS_MUI_UNIICON "${VELDRAKE_ICON_FILE}")
set(CPACK_NSIS_INSTALLED_ICON_NAME "VELDRAKE.exe")
set(CPACK_NSIS_URL_INFO_ABOUT "${VELDRAKE_HOMEPAGE}")
set(CPACK_NSIS_CONTACT "${VELDRAKE_CONTACT}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN "VELDRAKE.exe")
# The Start-menu entry starts the window from the top folder (CPack's own
# entries would look for it in bin\), in the builder's own folder, where
# "Save Texture" may write: Program Files is not the builder's to write in.
# A shortcut takes the output folder for its working folder, and Windows
# reads %USERPROFILE% in it at each start.
set(CPACK_NSIS_CREATE_ICONS_EXTRA "StrCpy $OUTDIR '%USERPROFILE%'
  CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\VELDRAKE.lnk' '$INSTDIR\\\\VELDRAKE.exe'
  StrCpy $OUTDIR $INSTDIR")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\\\$MUI_TEMP\\\\VELDRAKE.lnk'")
