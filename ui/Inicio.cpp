#include "Inicio.h"

#include "NumberText.h"

#include <QApplication>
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

} // namespace

std::unique_ptr<TFormPrincipal> IniciaPrograma()
{
    QApplication::setApplicationName("Quelvoran");
    SetDecimalSeparator(RegionalSeparator());
    auto janela = std::make_unique<TFormPrincipal>();
    const QRect tela = janela->screen()->availableGeometry();
    janela->move(tela.center() - janela->rect().center());
    janela->show();
    return janela;
}
