#include "LinhaDeComando.h"

#include "TraducoesDoQt.h"
#include "Versao.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>

namespace {

const QCommandLineOption OpcaoAjuda({"h", "help"}, "Mostra esta ajuda e termina.");
const QCommandLineOption OpcaoVersao({"v", "version"}, "Mostra a versão e a licença e termina.");

// Options that QGuiApplication, QApplication or a platform plugin may take
// out of the line, with a value or without. Which of them Qt really takes
// depends on the platform, so the second pass has the last word.
const char* const OpcoesDoQtComValor[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "display", "geometry",
    "title", "icon", "name", "visual"};
const char* const OpcoesDoQtSemValor[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

void Prepara(QCommandLineParser& leitor)
{
    leitor.setApplicationDescription("Quelvoran, calculadora de distribuições de probabilidade.");
    // Qt's -reverse is a word, not -r -e -v and so on.
    leitor.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    leitor.addOption(OpcaoAjuda);
    leitor.addOption(OpcaoVersao);
}

void AceitaOpcoesDoQt(QCommandLineParser& leitor)
{
    for (const char* nome : OpcoesDoQtComValor) {
        QCommandLineOption opcao(nome, QString(), "valor");
        opcao.setFlags(QCommandLineOption::HiddenFromHelp);
        leitor.addOption(opcao);
    }
    for (const char* nome : OpcoesDoQtSemValor) {
        QCommandLineOption opcao(nome);
        opcao.setFlags(QCommandLineOption::HiddenFromHelp);
        leitor.addOption(opcao);
    }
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

// The message for a line the program cannot take, or an empty text.
QString Falha(QCommandLineParser& leitor, const QStringList& argumentos)
{
    if (!leitor.parse(argumentos)) {
        if (!leitor.unknownOptionNames().isEmpty())
            return "opção desconhecida: " + ComTracos(leitor.unknownOptionNames().constFirst());
        // The parser's other complaints are about values, in Qt's English.
        const QRegularExpression valor("^(Missing|Unexpected) value after '(.*)'\\.$");
        const QRegularExpressionMatch queixa = valor.match(leitor.errorText());
        if (!queixa.hasMatch())
            return leitor.errorText();
        return queixa.captured(1) == "Missing" ? "falta o valor da opção " + queixa.captured(2)
                                               : "a opção " + queixa.captured(2) + " não leva valor";
    }
    if (!leitor.positionalArguments().isEmpty())
        return "argumento inesperado: " + leitor.positionalArguments().constFirst();
    return {};
}

std::optional<int> Recusa(const QString& erro)
{
    if (erro.isEmpty())
        return std::nullopt;
    Escreve(stderr, "quelvoran: " + erro + "\nUse quelvoran --help para ver as opções.\n");
    return 1;
}

} // namespace

std::optional<int> AtendeLinhaDeComando(int argc, char* argv[])
{
    // Reads the line as the system encodes it; opens no display.
    const QCoreApplication nucleo(argc, argv);
    CarregaTraducoesDoQt();
    QCommandLineParser leitor;
    Prepara(leitor);
    AceitaOpcoesDoQt(leitor);
    if (const QString erro = Falha(leitor, QCoreApplication::arguments()); !erro.isEmpty())
        return Recusa(erro);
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
    return Recusa(Falha(leitor, QCoreApplication::arguments()));
}
