#pragma once

#include "Principal.h"

#include <memory>

// Everything start-up does between creating the application object and
// running its event loop: the name, version and icon, the regional decimal
// separator and the main window, shown centred. Tests start the program
// through this very routine. The caller keeps the window until the loop has
// ended.
std::unique_ptr<TFormPrincipal> IniciaPrograma();
