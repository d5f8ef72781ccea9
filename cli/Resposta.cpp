/*
 * Turns one query's words into one JSON line. LePedido parses the words into a TPedido, checking
 * the page, the parameter count and the x, a, b and p keys. Calcula then checks the whole-number
 * parameters, builds the true distribution and writes each quantity through TLinha. Responde
 * catches any failure of those two steps and makes the whole line an {"erro": ...} object. A
 * single quantity's failure stays inside its own field.
 */
#include "Resposta.h"

#include "Exceptions.h"
#include "Fabrica.h"
#include "Grandeza.h"
#include "Json.h"
#include "NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>

namespace {

std::string Aspas(std::string_view texto)
{
    return "'" + std::string(texto) + "'";
}

// Any conversion failure becomes an Exception that quotes the word. A comma or a hex marker in the
// word adds a hint about its likely cause.
Real LeNumero(std::string_view texto)
{
    try {
        return TextToReal(texto);
    } catch (const EConvertError&) {
        std::string mensagem = "Número inválido: " + Aspas(texto);
        if (texto.find(',') != std::string_view::npos)
            mensagem += " (use o ponto como separador decimal)";
        else if (texto.find("0x") != std::string_view::npos || texto.find("0X") != std::string_view::npos ||
                 texto.find('$') != std::string_view::npos)
            mensagem += " (números hexadecimais não são aceitos)";
        throw Exception(mensagem);
    }
}

// LePedido sets Pagina before anything reads it. Parametros leaves it padded to three with zeros,
// and the keys that were not given stay empty.
struct TPedido {
    const TPagina* Pagina = nullptr;
    std::vector<Real> Parametros;
    std::optional<Real> X, A, B, P;
};

// Null for any key but x, a, b and p, including the empty key of a word such as "=5".
std::optional<Real>* Campo(TPedido& pedido, std::string_view chave)
{
    if (chave == "x")
        return &pedido.X;
    if (chave == "a")
        return &pedido.A;
    if (chave == "b")
        return &pedido.B;
    if (chave == "p")
        return &pedido.P;
    return nullptr;
}

// The count comes from a classic object built with all parameters at 0 just to be asked; its
// values are not read.
std::size_t NumeroDeParametros(const TPagina& pagina)
{
    return pagina.Classica(0, 0, 0)->NumParametros();
}

// "Binomial: Parâmetro n", as the pages name a field in their messages.
std::string NomeDoCampo(const TPagina& pagina, std::size_t k)
{
    const auto classica = pagina.Classica(0, 0, 0);
    const std::string nomes[] = {classica->NomeParametro1(), classica->NomeParametro2(), classica->NomeParametro3()};
    return std::string(pagina.Legenda) + ": Parâmetro " + nomes[k];
}

void ExigeInteiro(const std::optional<Real>& valor, const char* nome)
{
    // An absent value passes. 2.5 fails, since trunc gives 2; 3.0 passes.
    if (valor && *valor != std::trunc(*valor))
        throw Exception(std::string(nome) + " deve ser um número inteiro nesta distribuição");
}

// The first word picks the page. Each later word is either a bare number, taken as the next
// parameter in order, or key=value, with each key allowed at most once. For example, "binomial 10
// 0.3 x=4" gives Parametros {10, 0.3} and X = 4.
TPedido LePedido(std::span<const std::string> palavras)
{
    if (palavras.empty())
        throw Exception("Consulta vazia: dê a distribuição e seus parâmetros (veja quelvoran-calc --help)");
    // Checked before the page lookup, so an unknown option gets its own message rather than
    // "unknown distribution".
    if (palavras[0].starts_with("--"))
        throw Exception("Opção desconhecida: " + Aspas(palavras[0]) + " (veja quelvoran-calc --help)");
    TPedido pedido;
    pedido.Pagina = PaginaDoComando(palavras[0]);
    if (!pedido.Pagina)
        throw Exception("Distribuição desconhecida: " + Aspas(palavras[0]));

    for (const std::string& palavra : palavras.subspan(1)) {
        const std::size_t igual = palavra.find('=');
        if (igual == std::string::npos) {
            pedido.Parametros.push_back(LeNumero(palavra));
            continue;
        }
        const std::string_view chave = std::string_view(palavra).substr(0, igual);
        std::optional<Real>* campo = Campo(pedido, chave);
        if (!campo)
            throw Exception("Palavra desconhecida: " + Aspas(palavra) + " (use x=, a=, b= ou p=)");
        if (*campo)
            throw Exception(std::string(chave) + " foi dado mais de uma vez");
        *campo = LeNumero(std::string_view(palavra).substr(igual + 1));
    }

    // The count is checked only after every word is read, so a bad number or an unknown key is
    // reported first.
    const std::size_t esperados = NumeroDeParametros(*pedido.Pagina);
    if (pedido.Parametros.size() != esperados)
        throw Exception(std::string(pedido.Pagina->Comando) + " espera " + std::to_string(esperados) +
                        (esperados == 1 ? " parâmetro" : " parâmetros") + ", recebeu " +
                        std::to_string(pedido.Parametros.size()));
    if (pedido.A.has_value() != pedido.B.has_value())
        throw Exception("a e b devem ser dados juntos");
    if (pedido.Pagina->Discreta) {
        ExigeInteiro(pedido.X, "x");
        ExigeInteiro(pedido.A, "a");
        ExigeInteiro(pedido.B, "b");
    }
    // Written as a negated range, so a NaN p, which fails both comparisons, is refused too.
    if (pedido.P && !(*pedido.P > 0 && *pedido.P < 1))
        throw Exception("p deve ser maior que 0 e menor que 1");
    // The padding lets Calcula, Pagina and ConfereInteiros index Parametros[0] to [2] whatever the
    // page's count.
    pedido.Parametros.resize(3, 0);
    return pedido;
}

const char* const FalhaDesconhecida = "Falha desconhecida";

std::string Erro(std::string_view mensagem)
{
    return "{\"erro\":" + TextoJson(mensagem) + "}";
}

// Every byte of the message, NUL included, which what() would cut.
std::string Mensagem(const std::exception& falha)
{
    const auto* propria = dynamic_cast<const Exception*>(&falha);
    return propria ? propria->Message() : falha.what();
}

// The page's values beside the true ones: its failure is part of the answer,
// not a failure of the query.
std::string Pagina(const TPedido& pedido)
{
    // Called only when X was given, since it dereferences pedido.X.
    try {
        const TValoresDaPagina valores = ValoresDaPagina(*pedido.Pagina, pedido.Parametros[0], pedido.Parametros[1],
                                                         pedido.Parametros[2], *pedido.X);
        return "{\"f\":" + NumeroJson(valores.f) + ",\"F\":" + NumeroJson(valores.F) + "}";
    } catch (const std::exception& falha) {
        return Erro(Mensagem(falha));
    } catch (...) {
        return Erro(FalhaDesconhecida);
    }
}

// A quantity's value, null where it does not exist, or its own failure.
std::string Valor(const TVerdadeira& lei, TGrandeza grandeza, Real a = 0, Real b = 0)
{
    const TValorDaGrandeza valor = CalculaGrandeza(lei, grandeza, a, b);
    // A failure text from CalculaGrandeza wins over a value. With neither, the quantity does not
    // exist and the field is JSON null.
    if (!valor.Falha.empty())
        return Erro(valor.Falha);
    return valor.Valor ? NumeroJson(*valor.Valor) : "null";
}

class TLinha {
public:
    // valor must already be JSON text; only the key is quoted here. The first pair opens the brace
    // and each later pair is preceded by a comma.
    void Par(const char* chave, const std::string& valor)
    {
        FTexto += FTexto.empty() ? "{" : ",";
        FTexto += TextoJson(chave) + ":" + valor;
    }
    std::string Fecha() const { return FTexto + "}"; }

private:
    std::string FTexto;
};

// The page turns its whole-number parameters into 32-bit integers as the
// window reads them; a value it cannot turn is named here in the pages'
// words, field by field, rather than in the conversion's own.
void ConfereInteiros(const TPedido& pedido)
{
    const TPagina& pagina = *pedido.Pagina;
    const std::vector<Real>& p = pedido.Parametros;
    // Each parameter is tried alone, with the others at 0, so an Exception from building the
    // classic object is blamed on field k and not on its neighbours.
    for (std::size_t k = 0; k < 3; ++k) {
        std::array<Real, 3> so{};
        so[k] = p[k];
        try {
            pagina.Classica(so[0], so[1], so[2]);
        } catch (const Exception&) {
            throw Exception(NomeDoCampo(pagina, k) + " deve ser um número inteiro entre -2147483648 e 2147483647");
        }
    }
}

std::string Calcula(const TPedido& pedido)
{
    const std::vector<Real>& p = pedido.Parametros;
    // Run before CriaVerdadeira, so an unconvertible whole-number parameter is reported by the
    // name of its field.
    ConfereInteiros(pedido);
    const std::unique_ptr<TVerdadeira> lei = CriaVerdadeira(*pedido.Pagina, p[0], p[1], p[2]);

    TLinha linha;
    linha.Par("distribuicao", TextoJson(pedido.Pagina->Comando));
    std::string parametros;
    // Only the page's own parameters are echoed, not the zero padding.
    for (std::size_t k = 0; k < NumeroDeParametros(*pedido.Pagina); ++k)
        parametros += (k ? "," : "") + NumeroJson(p[k]);
    linha.Par("parametros", "[" + parametros + "]");
    linha.Par("minimo", NumeroJson(lei->Minimo()));
    linha.Par("maximo", NumeroJson(lei->Maximo()));
    linha.Par("media", Valor(*lei, TGrandeza::Media));
    linha.Par("variancia", Valor(*lei, TGrandeza::Variancia));
    linha.Par("desvio_padrao", Valor(*lei, TGrandeza::DesvioPadrao));
    linha.Par("mediana", Valor(*lei, TGrandeza::Mediana));
    linha.Par("moda", Valor(*lei, TGrandeza::Moda));
    // Each optional block adds its fields only when its word was given. LePedido already ensures
    // that a and b come together.
    if (pedido.X) {
        linha.Par("densidade", Valor(*lei, TGrandeza::Densidade, *pedido.X));
        linha.Par("ln_densidade", Valor(*lei, TGrandeza::LnDensidade, *pedido.X));
        linha.Par("acumulada", Valor(*lei, TGrandeza::Acumulada, *pedido.X));
        linha.Par("ln_acumulada", Valor(*lei, TGrandeza::LnAcumulada, *pedido.X));
        linha.Par("cauda", Valor(*lei, TGrandeza::Cauda, *pedido.X));
        linha.Par("ln_cauda", Valor(*lei, TGrandeza::LnCauda, *pedido.X));
        linha.Par("pagina", Pagina(pedido));
    }
    if (pedido.A) {
        linha.Par("intervalo", Valor(*lei, TGrandeza::Intervalo, *pedido.A, *pedido.B));
        linha.Par("ln_intervalo", Valor(*lei, TGrandeza::LnIntervalo, *pedido.A, *pedido.B));
    }
    if (pedido.P) {
        linha.Par("quantil", Valor(*lei, TGrandeza::Quantil, *pedido.P));
        linha.Par("quantil_superior", Valor(*lei, TGrandeza::QuantilSuperior, *pedido.P));
    }
    return linha.Fecha();
}

} // namespace

TResposta Responde(std::span<const std::string> palavras)
{
    try {
        // The bool marks success. Any exception from parsing or from building the distribution
        // replaces the whole line.
        return {Calcula(LePedido(palavras)), true};
    } catch (const std::exception& falha) {
        return {Erro(Mensagem(falha)), false};
    } catch (...) {
        return {Erro(FalhaDesconhecida), false};
    }
}

std::vector<std::string> Palavras(std::string_view linha)
{
    std::vector<std::string> palavras;
    std::size_t i = 0;
    while (true) {
        i = linha.find_first_not_of(" \t\r", i);
        if (i == std::string_view::npos)
            return palavras;
        // find_first_of gives npos after the last word, and min clamps that to the line's length.
        // For example, "a \tb" gives "a" and "b", and a blank line gives no words.
        const std::size_t fim = std::min(linha.find_first_of(" \t\r", i), linha.size());
        palavras.emplace_back(linha.substr(i, fim - i));
        i = fim;
    }
}
