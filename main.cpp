#include "Inicio.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    IniciaPrograma();
    return application.exec();
}
