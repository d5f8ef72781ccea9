#include "ControlesDaAnalise.h"

#include "Acessivel.h"
#include "Exceptions.h"
#include "NumberText.h"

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

QString TFormatoDaAnalise::Numero(Real valor) const
{
    return QString::fromStdString(GeneralText(valor, Algarismos));
}

QString TFormatoDaAnalise::Ponto(Real valor) const
{
    return Discreta ? QString::fromStdString(GeneralText(valor, 18)) : Numero(valor);
}
