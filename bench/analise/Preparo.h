#pragma once

#include <vector>

class TFormAnalise;
class TFormPrincipal;

struct Entrada {
    const char* Nome;
    int Pagina;
    const char* X;
    std::vector<const char*> Parametros;
};

// Types the values into the main window, presses Calcular and opens the
// analysis window on the result.
TFormAnalise* Prepara(TFormPrincipal& principal, const Entrada& entrada);

// Registers the typing benchmarks.
void RegistraDigitacao();
