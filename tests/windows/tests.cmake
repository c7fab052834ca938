find_package(Qt6 REQUIRED COMPONENTS Test)

add_executable(window_tests)
target_sources(window_tests PRIVATE windows/main_window_test.cpp)
target_link_libraries(window_tests PRIVATE vantor_window tindra_window Qt6::Test)
set_target_properties(window_tests PROPERTIES AUTOMOC ON)
add_test(NAME window_tests COMMAND window_tests)
set_tests_properties(window_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
