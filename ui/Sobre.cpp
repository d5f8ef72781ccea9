#include "Sobre.h"

#include <QMessageBox>

void MostraSobre(QWidget* janela)
{
    QMessageBox caixa(QMessageBox::Information, "Sobre o Quelvoran",
                      "<p><b>Quelvoran " QUELVORAN_VERSAO "</b></p>"
                      "<p>Calcula densidades, probabilidades acumuladas, caudas, intervalos, quantis e momentos "
                      "de doze distribuições de probabilidade, em números reais de 80 bits.</p>"
                      "<p>Licença: GPL-3.0-or-later.</p>"
                      "<p>Bibliotecas: Qt 6 (Widgets, Charts, SVG) e Boost.Math.</p>",
                      QMessageBox::Ok, janela);
    caixa.exec();
}
