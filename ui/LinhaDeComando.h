#pragma once

#include <optional>

// The window's command line. --help and --version are answered before the
// application object opens a display, so they work in a terminal without one.
// Anything else on the line is refused only once QApplication has taken out
// its own options (-platform, -style, -session and the like), which are not
// known before it runs. Each returns the exit code when the program must end
// without opening its window.
std::optional<int> AtendeAjudaOuVersao(int argc, char* argv[]);
std::optional<int> RecusaArgumentosDesconhecidos();
