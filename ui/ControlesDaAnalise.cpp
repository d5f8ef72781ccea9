/*
 * Builds named controls for the analysis parts, reads reals from fields, and writes numbers with
 * infinities and NaN as signs.
 */
#include "ControlesDaAnalise.h"

#include "Acessivel.h"
#include "Exceptions.h"
#include "NumberText.h"

#include <cmath>
#include <optional>

QLineEdit* NovoCampo(QWidget* pai, const char* nome, const QString& acessivel)
{
    auto* campo = Novo<QLineEdit>(pai, nome);
    NomeiaCampo(campo, acessivel);
    return campo;
}

CampoResultado* NovoResultado(QWidget* pai, const char* nome, const QString& acessivel)
{
    auto* campo = Novo<CampoResultado>(pai, nome);
    NomeiaCampo(campo, acessivel);
    return campo;
}

Real LeValor(const QLineEdit* campo, const char* nome)
{
    try {
        return TextToReal(campo->text().toStdString());
    } catch (const EConvertError&) {
        throw Exception(std::string("Análise: O valor de ") + nome + " é inválido");
    }
}

namespace {

// A true infinity as the sign the user reads; a finite value, however far
// beyond the double range, as its digits.
std::optional<QString> Infinito(Real valor)
{
    if (std::isnan(valor))
        return SemValor;
    if (std::isinf(valor))
        return valor > 0 ? QString("∞") : QString("−∞");
    return std::nullopt;
}

} // namespace

QString TFormatoDaAnalise::Numero(Real valor) const
{
    return Infinito(valor).value_or(QString::fromStdString(GeneralText(valor, Algarismos)));
}

QString TFormatoDaAnalise::Ponto(Real valor) const
{
    if (!Discreta)
        return Numero(valor);
    // Discrete points use 18 significant digits, so a whole number keeps every digit whatever
    // Algarismos is set to.
    return Infinito(valor).value_or(QString::fromStdString(GeneralText(valor, 18)));
}
