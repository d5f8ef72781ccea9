#include "Sobre.h"

#include "Versao.h"

#include <QMessageBox>

// Shows a modal information box with the version and licence from Versao.h. exec blocks until the
// user closes the box with Ok.
void MostraSobre(QWidget* janela)
{
    QMessageBox caixa(QMessageBox::Information, "Sobre o Quelvoran",
                      "<p><b>Quelvoran " QUELVORAN_VERSAO "</b></p>"
                      "<p>Calcula densidades, probabilidades acumuladas, caudas, intervalos, quantis e momentos "
                      "de distribuições de probabilidade, em números reais de 80 bits.</p>"
                      "<p>Licença: " QUELVORAN_LICENCA ".</p>"
                      "<p>Bibliotecas: Qt 6 (Widgets, Charts, SVG) e Boost.Math.</p>",
                      QMessageBox::Ok, janela);
    caixa.exec();
}
