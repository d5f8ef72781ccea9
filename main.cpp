#include "Inicio.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const auto janela = IniciaPrograma();
    return application.exec();
}
