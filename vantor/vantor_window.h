#pragma once

#include <memory>

#include "core/random_source.h"
#include "ui/main_window.h"

// The Vantor main window's controls, places and colours.
const FormTable& vantorForm();

// frmVantor: the shared main window with the Vantor table and rules.
// prompts: none for the desktop's own dialogs.
std::unique_ptr<MainWindow> makeFrmVantor(std::unique_ptr<RandomSource> source,
                                          std::unique_ptr<Prompts> prompts = nullptr);
