find_package(Qt6 REQUIRED COMPONENTS Test)

# A Qt Test program over both main windows, run on the offscreen platform.
function(add_window_test name source)
  add_executable(${name})
  target_sources(${name} PRIVATE ${source})
  target_link_libraries(${name} PRIVATE vantor_window tindra_window Qt6::Test)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

add_window_test(window_tests windows/main_window_test.cpp)
add_window_test(statistics_window_tests windows/statistics_window_test.cpp)
