#include "AcessoPrincipal.h"

#include "Acessivel.h"
#include "PageControl.h"
#include "Principal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

template <class T = QWidget>
T* Filho(TFormPrincipal& janela, const char* nome)
{
    return janela.findChild<T*>(nome);
}

void NomeiaPelosRotulos(TFormPrincipal& janela)
{
    const std::pair<const char*, const char*> pares[] = {
        {"EPar1", "LPar1"}, {"EPar2", "LPar2"}, {"EPar3", "LPar3"}, {"EFDP", "LFDP"}};
    for (const auto& [campo, rotulo] : pares)
        NomeiaCampo(Filho<QLineEdit>(janela, campo), Filho<QLabel>(janela, rotulo)->text());
}

} // namespace

void DescreveCampos(TFormPrincipal& janela)
{
    NomeiaCampo(Filho<QLineEdit>(janela, "EX"), "X");
    NomeiaCampo(Filho<QLineEdit>(janela, "EFPA"), "F(x): Distribuição");
    NomeiaPelosRotulos(janela);

    auto* precisao = Filho<QSpinBox>(janela, "SEPrecisao");
    precisao->setAccessibleName("Precisão");
    precisao->setAccessibleDescription("Casas decimais de f(x) e F(x)");
    auto* percentual = Filho<QCheckBox>(janela, "CBPercentual");
    percentual->setAccessibleName("Percentual");
    percentual->setAccessibleDescription("Mostra f(x) e F(x) em percentual");
    auto* paginas = Filho<PageControl>(janela, "PCDistro");
    paginas->setAccessibleName("Distribuição");
    paginas->setAccessibleDescription("A página da distribuição calculada");
    QObject::connect(paginas, &PageControl::currentChanged, &janela, [&janela] { NomeiaPelosRotulos(janela); });
}
