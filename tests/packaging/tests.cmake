# The release version set once in CMake reaches the package and the metainfo; the desktop
# entries and metainfo pass the tools that software centres and desktops check them with.
add_executable(version_tests)
target_sources(version_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/version_test.cpp)
target_link_libraries(version_tests PRIVATE lottery_core GTest::gtest_main)
target_compile_definitions(version_tests
  PRIVATE
    LOTTERY_CPACK_CONFIG="${CMAKE_BINARY_DIR}/CPackConfig.cmake"
    LOTTERY_METAINFO_DIR="${PROJECT_BINARY_DIR}/packaging")
gtest_discover_tests(version_tests PROPERTIES LABELS unit)

find_program(APPSTREAMCLI appstreamcli REQUIRED)
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
foreach(program IN ITEMS vantor tindra)
  set(id org.dunmere.${program})
  # --no-net: the checks run offline, as the build does.
  add_test(NAME metainfo_${program}_valid
           COMMAND ${APPSTREAMCLI} validate --no-net ${PROJECT_BINARY_DIR}/packaging/${id}.metainfo.xml)
  add_test(NAME desktop_entry_${program}_valid
           COMMAND ${DESKTOP_FILE_VALIDATE} ${PROJECT_SOURCE_DIR}/packaging/${id}.desktop)
  set_tests_properties(metainfo_${program}_valid desktop_entry_${program}_valid
                       PROPERTIES LABELS unit)
endforeach()

# Every program reports the same release version as the package.
foreach(program IN ITEMS vantor tindra lottery-sim)
  add_test(NAME ${program}_version COMMAND ${program} --version)
  set_tests_properties(${program}_version PROPERTIES
    PASS_REGULAR_EXPRESSION "^${program} ${PROJECT_VERSION}\n$"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS unit)
endforeach()

# The Debian packages built from this tree pass lintian with every tag, pedantic ones too.
# Only with everything the packages hold built, which is what a full build gives, and with
# the hardening flags the packages are built with (the sanitizer builds go without them).
find_program(LINTIAN lintian)
if(LINTIAN AND LOTTERY_HARDENING)
  add_test(NAME packages_lintian_clean
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/lintian_check.sh ${PROJECT_BINARY_DIR})
  set_tests_properties(packages_lintian_clean PROPERTIES LABELS package TIMEOUT 600)
else()
  message(STATUS "lintian not found or hardening off: the packages' lintian test is left out")
endif()
