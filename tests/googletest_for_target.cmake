# GoogleTest built from source for the target of a cross build (Debian's
# googletest package puts it in /usr/src/googletest), giving the same
# GTest::gtest and GTest::gtest_main targets as the host's package.
set(VELDRAKE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source, built for the target")
if(NOT EXISTS "${VELDRAKE_GOOGLETEST_SOURCE}/CMakeLists.txt")
  message(FATAL_ERROR "No GoogleTest source in ${VELDRAKE_GOOGLETEST_SOURCE} (Debian: apt-get install googletest)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# GoogleTest's sources are not held to the project's warnings.
get_directory_property(veldrake_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
add_subdirectory("${VELDRAKE_GOOGLETEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${veldrake_options}")
