// The yardstick for the start-up: a bare Qt window of the main window's size
// with a menu bar, a label and a line edit, and nothing else.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication aplicacao(argc, argv);
    QWidget janela;
    janela.setWindowTitle("Janela nua");
    auto* menu = new QMenuBar(&janela);
    menu->addMenu("&Ferramentas")->addAction("&Análise…");
    menu->addMenu("&Ajuda")->addAction("&Distribuições…");
    const int altura = menu->sizeHint().height();
    menu->setGeometry(0, 0, 418, altura);
    auto* rotulo = new QLabel("X = ", &janela);
    rotulo->setGeometry(52, altura + 61, 25, 13);
    auto* campo = new QLineEdit(&janela);
    campo->setGeometry(80, altura + 57, 76, 21);
    janela.setFixedSize(418, 272 + altura);
    janela.show();
    return aplicacao.exec();
}
