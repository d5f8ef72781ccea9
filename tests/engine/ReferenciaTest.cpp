// The true values against the tables written by scripts/referencia with
// mpmath: one table per page, every row within 1e-15 relative of the exact
// value, with no row excused; the largest error of each quantity is printed
// for the record. A logarithm's row (ln_...) holds the logarithm: within
// 1e-15 of it where the value is a normal real, which is 1e-15 relative in
// the value, and within 1e-15 relative of the logarithm itself below.

#include "Fabrica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The bound on every row's error, relative or, for a logarithm of a normal value, absolute.
constexpr Real Tolerancia = 1e-15L;

// One table row: Quantidade is its first field, Campos holds all fields including that one, so
// column indices match the file, and Numero is its line in the file.
struct Linha {
    std::string Quantidade;
    std::vector<std::string> Campos;
    int Numero;
};

Real Numero(const std::string& texto)
{
    // strtold ignores trailing text and gives 0 for a field with no number.
    return std::strtold(texto.c_str(), nullptr);
}

std::vector<Linha> Le(const std::filesystem::path& arquivo)
{
    std::ifstream entrada(arquivo);
    std::vector<Linha> linhas;
    std::string texto;
    std::getline(entrada, texto);
    for (int numero = 2; std::getline(entrada, texto); ++numero) {
        std::vector<std::string> campos;
        std::stringstream partes(texto);
        for (std::string campo; std::getline(partes, campo, '\t');)
            campos.push_back(campo);
        linhas.push_back({campos.at(0), campos, numero});
    }
    return linhas;
}

using Consulta = std::function<std::optional<Real>(const TVerdadeira&, Real, Real)>;

// Each quantity name calls one method with columns 4 and 5 as a and b; methods taking one point
// ignore b, those taking none ignore both, and every result becomes an optional so a "null" row
// can be checked.
const std::map<std::string, Consulta> Consultas{
    {"densidade", [](const TVerdadeira& d, Real a, Real) { return d.Densidade(a); }},
    {"acumulada", [](const TVerdadeira& d, Real a, Real) { return d.Acumulada(a); }},
    {"cauda", [](const TVerdadeira& d, Real a, Real) { return d.Cauda(a); }},
    {"intervalo", [](const TVerdadeira& d, Real a, Real b) { return d.Intervalo(a, b); }},
    {"ln_densidade", [](const TVerdadeira& d, Real a, Real) { return d.LnDensidade(a); }},
    {"ln_acumulada", [](const TVerdadeira& d, Real a, Real) { return d.LnAcumulada(a); }},
    {"ln_cauda", [](const TVerdadeira& d, Real a, Real) { return d.LnCauda(a); }},
    {"ln_intervalo", [](const TVerdadeira& d, Real a, Real b) { return d.LnIntervalo(a, b); }},
    {"quantil", [](const TVerdadeira& d, Real a, Real) { return d.Quantil(a); }},
    {"quantil_superior", [](const TVerdadeira& d, Real a, Real) { return d.QuantilSuperior(a); }},
    {"media", [](const TVerdadeira& d, Real, Real) { return d.Media(); }},
    {"variancia", [](const TVerdadeira& d, Real, Real) { return d.Variancia(); }},
    {"desvio_padrao", [](const TVerdadeira& d, Real, Real) { return d.DesvioPadrao(); }},
    {"mediana", [](const TVerdadeira& d, Real, Real) { return d.Mediana(); }},
    {"moda", [](const TVerdadeira& d, Real, Real) { return d.Moda(); }},
};

// The logarithm of the smallest normal real.
const Real LnMenorNormal = std::log(std::numeric_limits<Real>::min());

Real ErroRelativo(const std::string& quantidade, Real obtido, Real esperado)
{
    // Above ln of the smallest normal, an absolute error on the logarithm: expected -10, obtained
    // -10 + 1e-16, error 1e-16; below it, relative: expected -20000, off by 1e-11, error 5e-16.
    if (quantidade.starts_with("ln_") && esperado >= LnMenorNormal)
        return std::fabs(obtido - esperado);
    // Expected 0 would divide by zero here, but the test sends such rows to exact comparison
    // before calling this.
    return std::fabs((obtido - esperado) / esperado);
}

std::string Texto(Real v)
{
    std::ostringstream saida;
    // 21 significant digits, so the failure message shows the obtained value in full beside the
    // table's own text.
    saida.precision(21);
    saida << v;
    return saida.str();
}

class Referencia : public testing::TestWithParam<std::string> {};

TEST_P(Referencia, EveryRowWithinItsTolerance)
{
    const std::filesystem::path arquivo = std::filesystem::path(REFERENCIA_DIR) / (GetParam() + ".tsv");
    // The table's name must also be a page command; a file with no page stops here.
    const TPagina* pagina = PaginaDoComando(GetParam());
    ASSERT_NE(pagina, nullptr);
    const std::vector<Linha> linhas = Le(arquivo);
    ASSERT_FALSE(linhas.empty()) << arquivo;
    std::map<std::string, Real> maiores;
    for (const Linha& linha : linhas) {
        const auto& c = linha.Campos;
        SCOPED_TRACE(arquivo.filename().string() + ":" + std::to_string(linha.Numero) + " " + linha.Quantidade);
        const auto consulta = Consultas.find(linha.Quantidade);
        ASSERT_NE(consulta, Consultas.end());
        // A "-" field is a parameter the row leaves unused, passed as 0.
        const auto parametro = [&](int k) { return c.at(k) == "-" ? 0 : Numero(c.at(k)); };
        // Built afresh for each row, since every row carries its own parameters.
        const auto verdadeira = CriaVerdadeira(*pagina, parametro(1), parametro(2), parametro(3));
        const std::optional<Real> obtido = consulta->second(*verdadeira, parametro(4), parametro(5));
        if (c.at(6) == "null") {
            EXPECT_FALSE(obtido.has_value());
            continue;
        }
        ASSERT_TRUE(obtido.has_value());
        const Real esperado = Numero(c.at(6));
        // Infinite expected values, and for plain quantities 0, must match exactly; a logarithm of
        // 0 expected goes through the absolute error instead, since 0 is above LnMenorNormal.
        const bool exato = linha.Quantidade.starts_with("ln_") ? std::isinf(esperado) : esperado == 0 || std::isinf(esperado);
        if (exato) {
            EXPECT_EQ(*obtido, esperado);
            continue;
        }
        const Real erro = ErroRelativo(linha.Quantidade, *obtido, esperado);
        EXPECT_LE(erro, Tolerancia) << "obtido " << Texto(*obtido) << ", esperado " << c.at(6);
        // A quantity's first entry in the map starts at 0, so the maximum needs no seeding.
        maiores[linha.Quantidade] = std::max(maiores[linha.Quantidade], erro);
    }
    std::ostringstream resumo;
    // Two significant digits, as in "densidade 3.1e-16".
    resumo.precision(2);
    for (const auto& [quantidade, erro] : maiores)
        resumo << ' ' << quantidade << ' ' << erro;
    std::cout << GetParam() << ':' << resumo.str() << '\n';
}

// Every .tsv stem in the directory, sorted so the instances come in the same order whatever the
// directory listing's order.
std::vector<std::string> Tabelas()
{
    std::vector<std::string> nomes;
    for (const auto& entrada : std::filesystem::directory_iterator(REFERENCIA_DIR))
        if (entrada.path().extension() == ".tsv")
            nomes.push_back(entrada.path().stem().string());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

INSTANTIATE_TEST_SUITE_P(Tabelas, Referencia, testing::ValuesIn(Tabelas()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string nome = info.param;
                             // Dashes are not allowed in test names: "binomial-negativa" becomes
                             // "binomial_negativa".
                             std::replace(nome.begin(), nome.end(), '-', '_');
                             return nome;
                         });

} // namespace
