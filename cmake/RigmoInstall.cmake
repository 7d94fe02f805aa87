# Where `cmake --install` and the .deb put things: the freedesktop layout
# under the prefix (bin, share/rigmo, share/applications, share/icons/hicolor,
# share/man/man1, share/doc/rigmo).
include(GNUInstallDirs)

install(TARGETS rigmo rigmo-peer rigsim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The sample panel `rigmo --demo` copies; the program looks for it in
# ../share/rigmo beside its bin folder.
set(RIGMO_SAMPLE_FILES rigmo.ini Serial1.INI MyParts.DEF DialParts.DEF SC_Rigmo.SCM RC_Rigmo.RCM)
list(TRANSFORM RIGMO_SAMPLE_FILES PREPEND ${PROJECT_SOURCE_DIR}/data/)
install(FILES ${RIGMO_SAMPLE_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/rigmo)
# The rig profiles, a folder per radio, as they are in the source tree; the
# chooser and --profile look for them in ../share/rigmo/profiles.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/profiles DESTINATION ${CMAKE_INSTALL_DATADIR}/rigmo OPTIONAL
        PATTERN "*.py" EXCLUDE)
# The panel written for a radio behind Hamlib's rigctld, beside the profiles.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/hamlib DESTINATION ${CMAKE_INSTALL_DATADIR}/rigmo OPTIONAL
        PATTERN "*.py" EXCLUDE)

# The same panel with English captions, which replaces the top-level files
# when the interface is English.
install(FILES ${PROJECT_SOURCE_DIR}/data/en/rigmo.ini ${PROJECT_SOURCE_DIR}/data/en/MyParts.DEF
        DESTINATION ${CMAKE_INSTALL_DATADIR}/rigmo/en)

install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/rigmo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/rigmo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/rigmo.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# Manual pages go out compressed, as Debian wants them; -n keeps the
# archive free of a time stamp so builds are reproducible.
find_program(RIGMO_GZIP gzip REQUIRED)
set(RIGMO_MAN_PAGES rigmo rigmo-peer rigsim)
set(RIGMO_MAN_OUTPUTS)
foreach(page IN LISTS RIGMO_MAN_PAGES)
  set(out ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${RIGMO_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/data/man/${page}.1 > ${out}
    DEPENDS ${PROJECT_SOURCE_DIR}/data/man/${page}.1
    VERBATIM)
  list(APPEND RIGMO_MAN_OUTPUTS ${out})
endforeach()
add_custom_target(rigmo_man_pages ALL DEPENDS ${RIGMO_MAN_OUTPUTS})
install(FILES ${RIGMO_MAN_OUTPUTS} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rigmo)
# Help → Open the README opens the installed copy.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/rigctld.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rigmo)
set(RIGMO_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${RIGMO_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND ${RIGMO_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${RIGMO_CHANGELOG}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(rigmo_changelog ALL DEPENDS ${RIGMO_CHANGELOG})
install(FILES ${RIGMO_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rigmo)

# The .deb (`make deb`). dpkg-shlibdeps reads the libraries the programs
# link; what they need at run time without linking is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rigmo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Rigmo developers <rigmo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "control panel for a radio transceiver on a serial port")
set(CPACK_PACKAGE_DESCRIPTION
  "Rigmo shows a panel of buttons, frequency dials, display spin boxes and LED\nmeters that the user designs. A send-command table turns clicks and dial\nsteps into the transceiver's CAT commands, a receive-command table writes\nthe replies back into the panel. Comes with rigsim, a simulated\ntransceiver, and rigmo-peer, which talks to the panel over D-Bus.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# fonts-noto-cjk: the Japanese captions; dbus: the peer's session bus;
# qt6-qpa-plugins: the display platform Qt loads at run time;
# qt6-translations-l10n: Qt's own dialogs and buttons in Japanese.
set(RIGMO_RUNTIME_DEPENDS "fonts-noto-cjk, dbus, qt6-qpa-plugins, qt6-translations-l10n")
find_program(RIGMO_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(RIGMO_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${RIGMO_RUNTIME_DEPENDS}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libstdc++6, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6dbus6 (>= 6.4), libjpeg62-turbo, libpng16-16, ${RIGMO_RUNTIME_DEPENDS}")
endif()
include(CPack)
