/*
 * Answers command-line requests before any QApplication exists, then starts Qt and the program and
 * runs its event loop.
 */
#include "Inicio.h"
#include "LinhaDeComando.h"
#include "TraducoesDoQt.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // A value here is the exit code, returned before Qt starts.
    if (const auto saida = AtendeLinhaDeComando(argc, argv))
        return *saida;
    QApplication application(argc, argv);
    CarregaTraducoesDoQt();
    if (const auto saida = RecusaArgumentosDesconhecidos())
        return *saida;
    // Kept in a local so it lives until exec returns.
    const auto janela = IniciaPrograma();
    return application.exec();
}
