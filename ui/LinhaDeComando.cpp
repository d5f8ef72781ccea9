#include "LinhaDeComando.h"

#include "TraducoesDoQt.h"
#include "Versao.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

const QCommandLineOption OpcaoAjuda({"h", "help"}, "Mostra esta ajuda e termina.");
const QCommandLineOption OpcaoVersao({"v", "version"}, "Mostra a versão e a licença e termina.");

void Prepara(QCommandLineParser& leitor)
{
    leitor.setApplicationDescription("Quelvoran, calculadora de distribuições de probabilidade.");
    // Qt's -reverse is a word, not -r -e -v and so on.
    leitor.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    leitor.addOption(OpcaoAjuda);
    leitor.addOption(OpcaoVersao);
}

void Escreve(std::FILE* saida, const QString& texto)
{
    std::fputs(texto.toLocal8Bit().constData(), saida);
}

// The option in its usual spelling: one dash before a letter, two before a word.
QString ComTracos(const QString& nome)
{
    return (nome.size() == 1 ? "-" : "--") + nome;
}

} // namespace

std::optional<int> AtendeAjudaOuVersao(int argc, char* argv[])
{
    // Reads the line as the system encodes it; opens no display.
    const QCoreApplication nucleo(argc, argv);
    CarregaTraducoesDoQt();
    QCommandLineParser leitor;
    Prepara(leitor);
    // Qt's own options are still on the line and count as unknown here.
    leitor.parse(QCoreApplication::arguments());
    if (leitor.isSet(OpcaoAjuda)) {
        Escreve(stdout, leitor.helpText());
        return 0;
    }
    if (leitor.isSet(OpcaoVersao)) {
        Escreve(stdout, QString("quelvoran " QUELVORAN_VERSAO "\n"
                                "Licença " QUELVORAN_LICENCA ": GNU GPL versão 3 ou posterior "
                                "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                                "Este é um software livre: você pode alterá-lo e redistribuí-lo.\n"
                                "NÃO HÁ GARANTIA, na máxima extensão permitida em lei.\n"));
        return 0;
    }
    return std::nullopt;
}

std::optional<int> RecusaArgumentosDesconhecidos()
{
    QCommandLineParser leitor;
    Prepara(leitor);
    QString erro;
    if (!leitor.parse(QCoreApplication::arguments()))
        erro = leitor.unknownOptionNames().isEmpty()
                   ? leitor.errorText()
                   : "opção desconhecida: " + ComTracos(leitor.unknownOptionNames().constFirst());
    else if (!leitor.positionalArguments().isEmpty())
        erro = "argumento inesperado: " + leitor.positionalArguments().constFirst();
    if (erro.isEmpty())
        return std::nullopt;
    Escreve(stderr, "quelvoran: " + erro + "\nUse quelvoran --help para ver as opções.\n");
    return 1;
}
