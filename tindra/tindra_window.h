#pragma once

#include <memory>

#include "core/random_source.h"
#include "ui/main_window.h"

// The Tindra main window's controls, places and colours.
const FormTable& tindraForm();

// frmTindra: the shared main window with the Tindra table and rules.
// prompts: none for the desktop's own dialogs.
std::unique_ptr<MainWindow> makeFrmTindra(std::unique_ptr<RandomSource> source,
                                          std::unique_ptr<Prompts> prompts = nullptr);
