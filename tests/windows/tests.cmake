find_package(Qt6 REQUIRED COMPONENTS Test)

# Each window suite is its own program, run offscreen, labelled window; extra properties
# (a longer TIMEOUT, LABELS "window;slow") follow the source.
function(lottery_window_test name source)
  add_executable(${name})
  target_sources(${name} PRIVATE ${source})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE vantor_window tindra_window Qt6::Test)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS window
                                           ${ARGN})
endfunction()

lottery_window_test(window_tests windows/main_window_test.cpp)
lottery_window_test(window_bad_input_tests windows/bad_input_window_test.cpp TIMEOUT 600)
lottery_window_test(gui_session_tests windows/gui_session_test.cpp)
lottery_window_test(statistics_window_tests windows/statistics_window_test.cpp)
# The same suite on a 1024 by 768 screen, the smallest the windows are made for.
add_test(NAME statistics_window_tests_1024x768 COMMAND statistics_window_tests)
set_tests_properties(statistics_window_tests_1024x768 PROPERTIES
  ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/windows/screen_1024x768.json"
  LABELS window)
lottery_window_test(actions_tests windows/actions_test.cpp)
lottery_window_test(zoom_tests windows/zoom_test.cpp)
# The same suite with the desktop scaled twice over, as on a high-density screen.
add_test(NAME zoom_tests_scale_2 COMMAND zoom_tests)
set_tests_properties(zoom_tests_scale_2 PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2" LABELS window)
lottery_window_test(status_bar_tests windows/status_bar_test.cpp LABELS window)
lottery_window_test(settings_tests windows/settings_test.cpp LABELS window)
lottery_window_test(jackpot_notice_tests windows/jackpot_notice_test.cpp LABELS window)
target_link_libraries(jackpot_notice_tests PRIVATE Qt6::DBus)
lottery_window_test(many_players_window_tests windows/many_players_window_test.cpp)
lottery_window_test(control_check_tests windows/control_check_test.cpp)
lottery_window_test(translated_form_tests windows/translated_form_test.cpp)
