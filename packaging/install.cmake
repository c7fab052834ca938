include_guard(GLOBAL)
include(GNUInstallDirs)

# Installs one program's executable into its own Debian package (a CPack component of the
# same name): the games into games/ (/usr/games), as Debian lays games out, lottery-sim
# into bin/. Everything else a package holds is installed by packaging/CMakeLists.txt.
# Called from each program's own CMake file.
function(lottery_install_program name)
  if(name STREQUAL "lottery-sim")
    set(destination ${CMAKE_INSTALL_BINDIR})
  else()
    set(destination games)
  endif()
  install(TARGETS ${name} RUNTIME DESTINATION ${destination} COMPONENT ${name})
  # A stripped install (CPack's) also drops the compiler's .comment notes, as Debian's
  # dh_strip does.
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/${name}\" COMMAND_ERROR_IS_FATAL ANY)
  endif()" COMPONENT ${name})
endfunction()
