#include "TabelaDeValores.h"

#include "Corpo.h"
#include "Exceptions.h"
#include "Grandeza.h"
#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The rows shown where no finite value carries mass.
constexpr std::int64_t LinhasSemMassa = 11;
// The continuous body is cut into about this many steps.
constexpr Real PassosDoCorpo = 20;

std::string TextoDoMaximo()
{
    return GeneralText(static_cast<Real>(MaximoDeLinhas));
}

Exception Falha(const std::string& mensagem)
{
    return Exception("Tabela: " + mensagem);
}

// The smallest of 1, 2 and 5 times a power of ten that is at least bruto.
Real PassoRedondo(Real bruto)
{
    const Real potencia = std::pow(10.0L, std::floor(std::log10(bruto)));
    for (const Real fator : {1.0L, 2.0L, 5.0L})
        if (bruto <= fator * potencia)
            return fator * potencia;
    return 10 * potencia;
}

TFaixaDaTabela PadraoDiscreto(const TVerdadeira& verdadeira)
{
    const Real minimo = std::isfinite(verdadeira.Minimo()) ? verdadeira.Minimo() : 0;
    auto [inicio, fim] = CorpoDaDistribuicao(verdadeira);
    // No finite value carries mass (p = 0 on the pages that count the
    // failures before a success): the first values show their zeros.
    if (!std::isfinite(inicio))
        return {minimo, 1, LinhasSemMassa};
    if (!(std::fabs(inicio) <= MaiorValorDaTabela && std::fabs(fim) <= MaiorValorDaTabela))
        throw Falha("Os valores desta distribuição passam de " + GeneralText(MaiorValorDaTabela) +
                    ", além do que a tabela lista um a um");
    if (fim - inicio + 1 > MaximoDeLinhas)
        inicio = std::max(minimo, std::floor(inicio / 2 + fim / 2) - MaximoDeLinhas / 2);
    return {inicio, 1, static_cast<std::int64_t>(std::min<Real>(fim - inicio + 1, MaximoDeLinhas))};
}

TFaixaDaTabela PadraoContinuo(const TVerdadeira& verdadeira)
{
    const auto [inicio, fim] = CorpoDaDistribuicao(verdadeira);
    if (!std::isfinite(inicio) || !std::isfinite(fim))
        throw Falha("A distribuição não tem uma faixa finita de valores a listar");
    // Each end divided first, so that no difference overflows.
    Real bruto = fim / PassosDoCorpo - inicio / PassosDoCorpo;
    // A body of one point: steps of a thousandth of its magnitude.
    if (!(bruto > 0))
        bruto = inicio != 0 ? std::fabs(inicio) / 1000 : 1;
    const Real passo = PassoRedondo(bruto);
    const Real primeiro = std::floor(inicio / passo);
    const Real passos = std::ceil(fim / passo) - primeiro;
    return {primeiro * passo, passo, static_cast<std::int64_t>(std::clamp<Real>(passos + 1, 1, MaximoDeLinhas))};
}

Real Le(std::string_view texto, const char* campo)
{
    try {
        return TextToReal(texto);
    } catch (const EConvertError&) {
        throw Falha(std::string("O valor de ") + campo + " é inválido");
    }
}

Real LeInteiro(std::string_view texto, const char* campo)
{
    const Real valor = Le(texto, campo);
    if (valor != std::trunc(valor))
        throw Falha(std::string(campo) + " deve ser um número inteiro");
    if (std::fabs(valor) > MaiorValorDaTabela)
        throw Falha(std::string(campo) + " deve estar entre -" + GeneralText(MaiorValorDaTabela) + " e " +
                    GeneralText(MaiorValorDaTabela));
    return valor;
}

// A value of the row and, below the normal range, its logarithm.
TValorDaTabela Valor(const TVerdadeira& verdadeira, TGrandeza grandeza, TGrandeza logaritmo, Real x)
{
    const TValorDaGrandeza valor = CalculaGrandeza(verdadeira, grandeza, x);
    if (!valor.Falha.empty() || !valor.Valor)
        return {std::numeric_limits<Real>::quiet_NaN(), std::numeric_limits<Real>::quiet_NaN(), valor.Falha};
    if (*valor.Valor >= std::numeric_limits<Real>::min())
        return {*valor.Valor, std::log(*valor.Valor), {}};
    // Without its logarithm the value is shown as it stands.
    const TValorDaGrandeza ln = CalculaGrandeza(verdadeira, logaritmo, x);
    return {*valor.Valor, ln.Valor.value_or(std::numeric_limits<Real>::quiet_NaN()), {}};
}

} // namespace

TFaixaDaTabela FaixaPadrao(const TVerdadeira& verdadeira)
{
    return verdadeira.Discreta() ? PadraoDiscreto(verdadeira) : PadraoContinuo(verdadeira);
}

TFaixaDaTabela FaixaDiscreta(std::string_view de, std::string_view ate)
{
    const Real inicio = LeInteiro(de, "De");
    const Real fim = LeInteiro(ate, "Até");
    if (fim < inicio)
        throw Falha("Até deve ser maior ou igual a De");
    if (fim - inicio + 1 > MaximoDeLinhas)
        throw Falha("A faixa de De a Até passa de " + TextoDoMaximo() + " valores, o máximo de linhas da tabela");
    return {inicio, 1, static_cast<std::int64_t>(fim - inicio + 1)};
}

TFaixaDaTabela FaixaContinua(std::string_view inicio, std::string_view passo, std::string_view linhas)
{
    const Real x0 = Le(inicio, "Início");
    const Real h = Le(passo, "Passo");
    if (!(h > 0))
        throw Falha("Passo deve ser maior que zero");
    const Real n = Le(linhas, "Linhas");
    if (n != std::trunc(n) || n < 1 || n > MaximoDeLinhas)
        throw Falha("Linhas deve ser um número inteiro de 1 a " + TextoDoMaximo());
    const Real ultimo = x0 + (n - 1) * h;
    if (!std::isfinite(ultimo))
        throw Falha("O último x da tabela passa do maior número real");
    // Two units in the last place of the largest x keep each row's x above
    // the one before it.
    const Real maior = std::max(std::fabs(x0), std::fabs(ultimo));
    if (!(h > 2 * (std::nextafter(maior, std::numeric_limits<Real>::infinity()) - maior)))
        throw Falha("Passo é pequeno demais para separar os valores de x");
    return {x0, h, static_cast<std::int64_t>(n)};
}

TTabelaDeValores::TTabelaDeValores(const TVerdadeira& verdadeira, const TFaixaDaTabela& faixa)
    : FVerdadeira(&verdadeira), FFaixa(faixa)
{
}

Real TTabelaDeValores::Ponto(std::int64_t linha) const
{
    return FFaixa.Inicio + static_cast<Real>(linha) * FFaixa.Passo;
}

TLinhaDaTabela TTabelaDeValores::Linha(std::int64_t linha) const
{
    const Real x = Ponto(linha);
    return {x,
            {Valor(*FVerdadeira, TGrandeza::Densidade, TGrandeza::LnDensidade, x),
             Valor(*FVerdadeira, TGrandeza::Acumulada, TGrandeza::LnAcumulada, x),
             Valor(*FVerdadeira, TGrandeza::Cauda, TGrandeza::LnCauda, x)}};
}

bool TTabelaDeValores::NaRegiao(std::int64_t linha, const std::vector<TFaixa>& regiao) const
{
    const Real x = Ponto(linha);
    return std::any_of(regiao.begin(), regiao.end(), [x](const TFaixa& f) { return x >= f.Inicio && x <= f.Fim; });
}
