include_guard(GLOBAL)
include(GNUInstallDirs)

# Installs one simulator's executable; its desktop entry, icon and metainfo are installed
# by packaging/CMakeLists.txt. Called from each program's own CMake file, because the
# packaging folder may be configured before the program targets exist.
function(lottery_install_program name)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
