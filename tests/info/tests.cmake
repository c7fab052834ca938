find_package(Qt6 REQUIRED COMPONENTS Test Widgets)

add_executable(info_tests)
target_sources(info_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/info_windows_test.cpp)
target_link_libraries(info_tests PRIVATE lottery_info Qt6::Test Qt6::Widgets)
set_target_properties(info_tests PROPERTIES AUTOMOC ON)
add_test(NAME info_tests COMMAND info_tests)
set_tests_properties(info_tests PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120
                                            LABELS window)
