#pragma once

// Qt's own texts (its file dialog, the headings of --help) in the user's
// language, from Qt's translations where the system has them; English
// otherwise. Call once the application object exists.
void CarregaTraducoesDoQt();
