# The zip and the installer, each made once by a fixture of its own and then
# examined: the zip's files, the programs run from the unpacked folder with
# nothing else on their path, the installer run silently and undone.
find_program(BASH_EXECUTABLE bash REQUIRED)
find_program(WINDOWS_OBJDUMP ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32-objdump REQUIRED)
set(here "${CMAKE_CURRENT_SOURCE_DIR}")
set(expected_files "${here}/windows_files.txt")
set(zip_dir "${CMAKE_CURRENT_BINARY_DIR}/zip")
set(installer_dir "${CMAKE_CURRENT_BINARY_DIR}/installer")

function(veldrake_windows_test name script)
  add_test(NAME ${name} COMMAND "${BASH_EXECUTABLE}" "${here}/${script}" ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS package SKIP_RETURN_CODE 77 TIMEOUT 300)
endfunction()

# One CPack at a time in the build folder.
veldrake_windows_test(package_zip_builds build_windows_package.sh
  "${CMAKE_CPACK_COMMAND}" "${CMAKE_BINARY_DIR}" "${zip_dir}" ZIP)
set_tests_properties(package_zip_builds PROPERTIES FIXTURES_SETUP windows_zip RESOURCE_LOCK build_tree_install)
veldrake_windows_test(package_zip_holds_every_file check_windows_zip.sh
  "${zip_dir}" "${expected_files}" "${PROJECT_VERSION}" "${WINDOWS_OBJDUMP}")
veldrake_windows_test(package_zip_runs_on_its_own check_windows_programs.sh
  "${CMAKE_CROSSCOMPILING_EMULATOR}" "${zip_dir}" "${PROJECT_VERSION}" "${WINDOWS_OBJDUMP}"
  "$<TARGET_FILE:veldrake-cli>" "${CMAKE_SOURCE_DIR}/fuzz/corpus/picture")
set_tests_properties(package_zip_holds_every_file package_zip_runs_on_its_own PROPERTIES FIXTURES_REQUIRED windows_zip)

veldrake_windows_test(package_installer_builds build_windows_package.sh
  "${CMAKE_CPACK_COMMAND}" "${CMAKE_BINARY_DIR}" "${installer_dir}" NSIS)
set_tests_properties(package_installer_builds PROPERTIES FIXTURES_SETUP windows_installer
                     RESOURCE_LOCK build_tree_install)
veldrake_windows_test(package_installer_installs_and_uninstalls check_windows_installer.sh
  "${CMAKE_CROSSCOMPILING_EMULATOR}" "${installer_dir}" "${PROJECT_VERSION}" "${expected_files}")
set_tests_properties(package_installer_installs_and_uninstalls PROPERTIES FIXTURES_REQUIRED windows_installer)
