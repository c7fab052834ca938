#pragma once

// Names a program to the desktop and to its settings and gives its windows its icon: called
// by main() once the application object exists.
struct ProgramNames {
    const char* program;  // "vantor": the X11 window class, the settings file, the icon
    const char* formerApplicationName;  // the name earlier releases kept the settings under
};

void setUpProgram(const ProgramNames& names);

// Installs the translations of Qt's words and of ours for the user's locale (QLocale()'s
// languages); setUpProgram calls it.
void installTranslations();
