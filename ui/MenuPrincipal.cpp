/*
 * Installs the main window's menu bar by hand. The window's direct children move into a new client
 * widget, the bar goes on top and the client below it, and the fixed size grows by the bar's
 * height. The actions open the analysis (through Protegido), copy the result texts, show the guide
 * at the active page, and show the about box.
 */
#include "MenuPrincipal.h"

#include "Analise.h"
#include "Copia.h"
#include "ExibeFalha.h"
#include "JanelaDoGuia.h"
#include "Principal.h"
#include "Sobre.h"

#include <QMenuBar>

void InstalaMenu(TFormPrincipal& janela)
{
    auto* Cliente = new QWidget(&janela);
    Cliente->setObjectName("Cliente");
    // Read before the bar exists, so this is the original client size that both the bar's width
    // and the new window size use.
    const QSize tamanho = janela.size();
    // Cliente is already a direct child by now, so it is skipped, or it would be made its own
    // parent.
    for (QWidget* controle : janela.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (controle != Cliente)
            controle->setParent(Cliente);

    auto* Menu = new QMenuBar(&janela);
    Menu->setObjectName("Menu");
    QMenu* MenuFerramentas = Menu->addMenu("&Ferramentas");
    MenuFerramentas->setObjectName("MenuFerramentas");
    QAction* AcaoAnalise = MenuFerramentas->addAction("&Análise…");
    AcaoAnalise->setObjectName("AcaoAnalise");
    AcaoAnalise->setShortcut(Qt::Key_F2);
    QObject::connect(AcaoAnalise, &QAction::triggered, &janela, Protegido([&janela] { AbreAnalise(janela); }));
    QAction* AcaoCopiar = MenuFerramentas->addAction("Copiar &resultado");
    AcaoCopiar->setObjectName("AcaoCopiar");
    AcaoCopiar->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QObject::connect(AcaoCopiar, &QAction::triggered, &janela, [&janela] { CopiaLinha(janela.TextosDoResultado()); });
    QMenu* MenuAjuda = Menu->addMenu("&Ajuda");
    MenuAjuda->setObjectName("MenuAjuda");
    QAction* AcaoGuia = MenuAjuda->addAction("&Distribuições…");
    AcaoGuia->setObjectName("AcaoGuia");
    AcaoGuia->setShortcut(Qt::Key_F1);
    QObject::connect(AcaoGuia, &QAction::triggered, &janela,
                     [&janela] { MostraGuia(janela, janela.PaginaAtiva()); });
    QAction* AcaoSobre = MenuAjuda->addAction("Sobre o &Quelvoran…");
    AcaoSobre->setObjectName("AcaoSobre");
    QObject::connect(AcaoSobre, &QAction::triggered, &janela, [&janela] { MostraSobre(&janela); });
    // The shortcuts work while the menus are closed.
    janela.addActions({AcaoAnalise, AcaoCopiar, AcaoGuia});

    // Read after every menu has been added, since the size hint depends on the bar's contents.
    const int altura = Menu->sizeHint().height();
    Menu->setGeometry(0, 0, tamanho.width(), altura);
    Cliente->setGeometry(0, altura, tamanho.width(), tamanho.height());
    // A fixed size keeps the hand-placed geometry valid: the user cannot resize the window.
    janela.setFixedSize(tamanho.width(), tamanho.height() + altura);
}
