#include "Inicio.h"

#include "FabricaDeAcesso.h"
#include "NumberText.h"
#include "Versao.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QScreen>

namespace {

// The runtime takes one single-byte separator; a locale whose separator is
// anything else falls back to the point.
char RegionalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 0x80 ? static_cast<char>(point[0].unicode()) : '.';
}

// The program's own drawing at the sizes title bars, task bars and switchers
// ask for, so no icon plugin is needed to show it. Each picture is read only
// when a size is asked for.
QIcon IconeDoPrograma()
{
    const QDir pasta(":/icone");
    QIcon icone;
    for (const QString& nome : pasta.entryList(QDir::Files)) {
        const int lado = QFileInfo(nome).baseName().toInt();
        icone.addFile(pasta.filePath(nome), QSize(lado, lado));
    }
    return icone;
}

} // namespace

std::unique_ptr<TFormPrincipal> IniciaPrograma()
{
    QApplication::setApplicationName("Quelvoran");
    QApplication::setApplicationVersion(QUELVORAN_VERSAO);
    // Ties the window to its menu entry, whose icon the desktop then shows.
    QApplication::setDesktopFileName("io.github.quelvoran.quelvoran");
    QApplication::setWindowIcon(IconeDoPrograma());
    SetDecimalSeparator(RegionalSeparator());
    InstalaAcesso();
    auto janela = std::make_unique<TFormPrincipal>();
    const QRect tela = janela->screen()->availableGeometry();
    janela->move(tela.center() - janela->rect().center());
    janela->show();
    return janela;
}
