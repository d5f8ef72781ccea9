#pragma once

#include <optional>

// The window's command line, read in two passes. The first runs before the
// application object opens a display, so that --help, --version and a bad
// line are answered in a terminal without one: it lets through every option
// Qt itself may take (-platform, -style, -session and the like) and refuses
// the rest. The second runs once QApplication has taken out the options it
// really took, and refuses what is left. Each returns the exit code when the
// program must end without opening its window.
std::optional<int> AtendeLinhaDeComando(int argc, char* argv[]);
std::optional<int> RecusaArgumentosDesconhecidos();
