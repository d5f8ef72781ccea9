#include "MenuPrincipal.h"

#include "Analise.h"
#include "Copia.h"
#include "ExibeFalha.h"
#include "Principal.h"
#include "Sobre.h"

#include <QMenuBar>

void InstalaMenu(TFormPrincipal& janela)
{
    auto* cliente = new QWidget(&janela);
    cliente->setObjectName("Cliente");
    const QSize tamanho = janela.size();
    for (QWidget* controle : janela.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (controle != cliente)
            controle->setParent(cliente);

    auto* menu = new QMenuBar(&janela);
    menu->setObjectName("Menu");
    QMenu* ferramentas = menu->addMenu("&Ferramentas");
    ferramentas->setObjectName("MenuFerramentas");
    QAction* analise = ferramentas->addAction("&Análise…");
    analise->setObjectName("AcaoAnalise");
    analise->setShortcut(Qt::Key_F2);
    QObject::connect(analise, &QAction::triggered, &janela, Protegido([&janela] { AbreAnalise(janela); }));
    QAction* copia = ferramentas->addAction("Copiar &resultado");
    copia->setObjectName("AcaoCopiar");
    copia->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QObject::connect(copia, &QAction::triggered, &janela, [&janela] { CopiaLinha(janela.TextosDoResultado()); });
    QMenu* ajuda = menu->addMenu("&Ajuda");
    ajuda->setObjectName("MenuAjuda");
    QAction* sobre = ajuda->addAction("Sobre o &Quelvoran…");
    sobre->setObjectName("AcaoSobre");
    QObject::connect(sobre, &QAction::triggered, &janela, [&janela] { MostraSobre(&janela); });
    // The shortcuts work while the menus are closed.
    janela.addActions({analise, copia});

    const int altura = menu->sizeHint().height();
    menu->setGeometry(0, 0, tamanho.width(), altura);
    cliente->setGeometry(0, altura, tamanho.width(), tamanho.height());
    janela.setFixedSize(tamanho.width(), tamanho.height() + altura);
}
