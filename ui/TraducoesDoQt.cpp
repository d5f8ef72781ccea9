#include "TraducoesDoQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void CarregaTraducoesDoQt()
{
    // Owned by the application, which it serves until the end.
    auto* traducao = new QTranslator(QCoreApplication::instance());
    if (traducao->load(QLocale::system(), "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traducao);
    else
        delete traducao;
}
