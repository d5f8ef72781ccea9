#pragma once

// Everything start-up does between creating the application object and
// running its event loop: the title, the regional decimal separator and the
// main window. Tests start the program through this very routine.
void IniciaPrograma();
