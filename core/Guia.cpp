/*
 * Holds the guide shown for each page, one entry per distribution in the same order as the page
 * table. Each entry has what the distribution models, its parameters with their meanings, its
 * support, the texts of f, F, the mean and the variance, its relations to other distributions, and
 * two functions that compute the mean and variance from the three parameter values. A function
 * gives an empty result where the moment does not exist. HtmlDoGuia assembles one entry into HTML,
 * escaping only the plain texts. EntradaDoGuia and SignificadoDoParametro find a page's entry by
 * its position in Paginas().
 */
#include "Guia.h"

#include <cmath>
#include <numbers>
#include <string_view>

namespace {

using Momento = std::optional<Real>;

// Pi at the precision of Real, used by the log-logistic moments.
const Real Pi = std::numbers::pi_v<Real>;

// The position of each entry must match its page's position in Paginas(), since EntradaDoGuia
// indexes this array by that position. The moment functions take the three fields in page order
// and ignore the ones a page does not have. Support, formula and relation texts already carry HTML
// markup and entities; the model and meaning texts are plain.
const std::array<TEntradaDoGuia, NumeroDePaginas> Entradas{{
    {"Exponencial",
     "O tempo de espera até o próximo evento quando os eventos ocorrem ao acaso, a uma taxa constante. "
     "Exemplo: se um atendente recebe em média uma ligação a cada 4 minutos, qual a probabilidade de esperar "
     "mais de 10 minutos pela próxima?",
     1,
     {{{"Média", "Média θ do tempo de espera (θ > 0); a taxa de eventos é 1/θ"}}},
     "x ≥ 0",
     "f(x) = (1/θ) e<sup>−x/θ</sup>",
     "F(x) = 1 − e<sup>−x/θ</sup>",
     "E[X] = θ",
     "Var[X] = θ<sup>2</sup>",
     "É a Gama com α = 1 e β = θ, e a Weibull com α = 1 e β = θ. Qui-quadrado com k = 2 é a Exponencial de "
     "média 2. Sem memória: P(X &gt; s + t | X &gt; s) = P(X &gt; t). Os intervalos entre os eventos de uma "
     "Poisson são exponenciais.",
     [](Real m, Real, Real) -> Momento { return m; },
     [](Real m, Real, Real) -> Momento { return m * m; }},
    {"Gama",
     "A soma de tempos de espera exponenciais, ou uma quantidade positiva e assimétrica (chuva, sinistros, "
     "tempos de reparo). Exemplo: o tempo até a 3ª chegada, com chegadas a cada 2 minutos em média, é Gama "
     "com α = 3 e β = 2.",
     2,
     {{{"Alfa", "Forma α (α > 0): quanto maior, mais simétrica"},
       {"Beta", "Escala β (β > 0): multiplica a variável; a média é αβ"}}},
     "x ≥ 0",
     "f(x) = x<sup>α−1</sup> e<sup>−x/β</sup> / (Γ(α) β<sup>α</sup>)",
     "F(x) = P(α, x/β) = γ(α, x/β) / Γ(α) (função gama incompleta regularizada)",
     "E[X] = αβ",
     "Var[X] = αβ<sup>2</sup>",
     "α = 1 dá a Exponencial de média β; α = k/2 e β = 2 dão a Qui-quadrado com k graus de liberdade. "
     "A soma de α exponenciais independentes de média β (α inteiro) é Gama.",
     [](Real a, Real b, Real) -> Momento { return a * b; },
     [](Real a, Real b, Real) -> Momento { return a * b * b; }},
    {"Log-logistic",
     "Uma quantidade positiva cujo logaritmo segue a distribuição logística; usada para tempos de vida cuja "
     "taxa de falha sobe e depois desce, e para renda. Exemplo: a duração de um tratamento com mediana de "
     "10 dias.",
     2,
     {{{"Alfa", "Forma α (α > 0): a média existe se α > 1 e a variância se α > 2"},
       {"Beta", "Escala β (β > 0): é a mediana"}}},
     "x ≥ 0",
     "f(x) = (α/β) (x/β)<sup>α−1</sup> / [1 + (x/β)<sup>α</sup>]<sup>2</sup>",
     "F(x) = 1 / [1 + (x/β)<sup>−α</sup>]",
     "E[X] = (βπ/α) / sen(π/α) se α &gt; 1 (sem média se α ≤ 1)",
     "Var[X] = β<sup>2</sup> [2b / sen(2b) − b<sup>2</sup> / sen<sup>2</sup>(b)]"
     ", com b = π/α, se α &gt; 2 (sem variância se α ≤ 2)",
     "ln X segue a logística de posição ln β e escala 1/α. É a Log-normal com a normal trocada pela logística.",
     [](Real a, Real b, Real) -> Momento {
         // With α ≤ 1 the mean is infinite, so it is left empty rather than computed.
         if (a <= 1)
             return std::nullopt;
         // Example: α = 2, β = 10 gives π/2 / sin(π/2) = π/2, so the mean is 10 × 1.5708 ≈ 15.71.
         return b * (Pi / a) / std::sin(Pi / a);
     },
     [](Real a, Real b, Real) -> Momento {
         // With α ≤ 2 the variance does not exist; sin(2c) would also reach zero at α = 2.
         if (a <= 2)
             return std::nullopt;
         // c plays the role of b in the guide's variance text.
         const Real c = Pi / a;
         // Example: α = 4, β = 1 gives c = π/4. Then 2c / sin(2c) = π/2 ≈ 1.5708 and c² / sin²(c)
         // ≈ 0.6169 / 0.5 ≈ 1.2337, so the variance is about 0.337.
         return b * b * (2 * c / std::sin(2 * c) - c * c / (std::sin(c) * std::sin(c)));
     }},
    {"Normal",
     "Medidas que resultam da soma de muitos efeitos pequenos: alturas, erros de medição, médias de amostras. "
     "Exemplo: se as notas têm média 60 e desvio padrão 10, qual a proporção acima de 75?",
     2,
     {{{"Média", "Média μ: o centro da curva"},
       {"Desvio Padrão", "Desvio padrão σ (σ > 0): a dispersão em torno da média"}}},
     "−∞ &lt; x &lt; ∞",
     "f(x) = [1 / (σ√(2π))] exp[−(x − μ)<sup>2</sup> / (2σ<sup>2</sup>)]",
     "F(x) = Φ((x − μ)/σ), com Φ a acumulada da normal padrão",
     "E[X] = μ",
     "Var[X] = σ<sup>2</sup>",
     "ln X é Normal quando X é Log-normal. A t de Student tende à normal padrão quando ν cresce. Aproxima a "
     "Binomial (μ = np, σ<sup>2</sup> = np(1 − p)) e a Poisson (μ = σ<sup>2</sup> = λ) com parâmetros "
     "grandes. A soma dos quadrados de k normais padrão é Qui-quadrado com k.",
     [](Real m, Real, Real) -> Momento { return m; },
     [](Real, Real s, Real) -> Momento { return s * s; }},
    {"Triangular",
     "Uma estimativa com mínimo, máximo e valor mais provável, quando faltam dados. Exemplo: uma tarefa leva "
     "no mínimo 2, no máximo 8 e mais provavelmente 3 dias; qual a chance de terminar em até 5?",
     3,
     {{{"a", "Mínimo a"}, {"b", "Máximo b (a < b)"}, {"c", "Moda c, o valor mais provável (a < c < b)"}}},
     "a ≤ x ≤ b",
     "f(x) = 2(x − a) / [(b − a)(c − a)] se a ≤ x ≤ c; &nbsp; f(x) = 2(b − x) / [(b − a)(b − c)]"
     " se c &lt; x ≤ b",
     "F(x) = (x − a)<sup>2</sup> / [(b − a)(c − a)] se a ≤ x ≤ c; &nbsp; F(x) = 1 − "
     "(b − x)<sup>2</sup> / [(b − a)(b − c)] se c &lt; x ≤ b",
     "E[X] = (a + b + c)/3",
     "Var[X] = (a<sup>2</sup> + b<sup>2</sup> + c<sup>2</sup> − ab − ac − bc)/18",
     "A soma de duas Uniformes independentes de mesma largura é Triangular simétrica.",
     [](Real a, Real b, Real c) -> Momento { return (a + b + c) / 3; },
     [](Real a, Real b, Real c) -> Momento { return (a * a + b * b + c * c - a * b - a * c - b * c) / 18; }},
    {"Uniforme",
     "Um valor ao acaso num intervalo, sem preferência por parte alguma dele. Exemplo: um ônibus passa a cada "
     "15 minutos e você chega sem saber o horário; a espera é Uniforme de 0 a 15.",
     2,
     {{{"a", "Início a do intervalo"}, {"b", "Fim b do intervalo (a < b)"}}},
     "a ≤ x ≤ b",
     "f(x) = 1/(b − a)",
     "F(x) = (x − a)/(b − a)",
     "E[X] = (a + b)/2",
     "Var[X] = (b − a)<sup>2</sup>/12",
     "Com a = 0 e b = 1 é a Beta com α = β = 1. A Uniforme Discreta é a sua versão nos inteiros.",
     [](Real a, Real b, Real) -> Momento { return (a + b) / 2; },
     [](Real a, Real b, Real) -> Momento { return (b - a) * (b - a) / 12; }},
    {"Weibull",
     "Tempo de vida até a falha, com taxa de falha que cresce (desgaste, α > 1), é constante (α = 1) ou "
     "decresce (falhas precoces, α < 1). Exemplo: a duração de um rolamento; também a velocidade do vento.",
     2,
     {{{"Alfa", "Forma α (α > 0): α > 1 desgaste, α = 1 taxa constante, α < 1 falhas precoces"},
       {"Beta", "Escala β (β > 0): 63,2% dos itens falham antes de β"}}},
     "x ≥ 0",
     "f(x) = (α/β) (x/β)<sup>α−1</sup> exp[−(x/β)<sup>α</sup>]",
     "F(x) = 1 − exp[−(x/β)<sup>α</sup>]",
     "E[X] = β Γ(1 + 1/α)",
     "Var[X] = β<sup>2</sup> [Γ(1 + 2/α) − Γ(1 + 1/α)<sup>2</sup>]",
     "α = 1 dá a Exponencial de média β.",
     [](Real a, Real b, Real) -> Momento { return b * std::tgamma(1 + 1 / a); },
     [](Real a, Real b, Real) -> Momento {
         // g is Γ(1 + 1/α), used for both the mean and, squared, the variance.
         const Real g = std::tgamma(1 + 1 / a);
         // With α = 1: Γ(2) = 1 and Γ(3) = 2, so the mean is β and the variance β², the
         // Exponencial's values, as the relation text states.
         return b * b * (std::tgamma(1 + 2 / a) - g * g);
     }},
    {"Binomial",
     "O número de sucessos em n tentativas independentes, cada uma com a mesma probabilidade p de sucesso. "
     "Exemplo: num teste de 20 questões de 4 alternativas respondidas ao acaso, a probabilidade de acertar "
     "pelo menos 8 (n = 20, p = 0,25).",
     2,
     {{{"n", "Número n de tentativas (inteiro, n ≥ 1)"}, {"p", "Probabilidade p de sucesso em cada tentativa"}}},
     "x = 0, 1, …, n",
     "P(X = x) = C(n, x) p<sup>x</sup> (1 − p)<sup>n−x</sup>, com C(n, x) = n! / [x! (n − x)!]",
     "F(x) = ∑<sub>i=0</sub><sup>x</sup> C(n, i) p<sup>i</sup> (1 − p)<sup>n−i</sup>",
     "E[X] = np",
     "Var[X] = np(1 − p)",
     "n = 1 é a Bernoulli. Com n grande e p pequeno aproxima a Poisson de média np; com np ≥ 5 e "
     "n(1 − p) ≥ 5, a Normal de média np e variância np(1 − p). A Hipergeométrica é a sua versão sem "
     "reposição.",
     [](Real n, Real p, Real) -> Momento { return n * p; },
     [](Real n, Real p, Real) -> Momento { return n * p * (1 - p); }},
    {"Binomial Negativa",
     "O número de fracassos antes do n-ésimo sucesso, em tentativas independentes com probabilidade p de "
     "sucesso. Exemplo: um vendedor fecha 20% das visitas; quantas visitas sem venda até fechar a 3ª venda "
     "(n = 3, p = 0,2)?",
     2,
     {{{"n", "Número n de sucessos esperados (inteiro, n ≥ 1)"},
       {"p", "Probabilidade p de sucesso em cada tentativa"}}},
     "x = 0, 1, 2, … (fracassos; o total de tentativas é x + n)",
     "P(X = x) = C(x + n − 1, x) p<sup>n</sup> (1 − p)<sup>x</sup>, com C(m, x) = m! / [x! (m − x)!]",
     "F(x) = ∑<sub>i=0</sub><sup>x</sup> C(i + n − 1, i) p<sup>n</sup> (1 − p)<sup>i</sup> = "
     "I<sub>p</sub>(n, x + 1)",
     "E[X] = n(1 − p)/p",
     "Var[X] = n(1 − p)/p<sup>2</sup>",
     "n = 1 é a Geométrica. É a soma de n Geométricas independentes com o mesmo p.",
     [](Real n, Real p, Real) -> Momento { return n * (1 - p) / p; },
     [](Real n, Real p, Real) -> Momento { return n * (1 - p) / (p * p); }},
    {"Geométrica",
     "O número de fracassos antes do primeiro sucesso, em tentativas independentes com probabilidade p de "
     "sucesso. Exemplo: lançando um dado até sair 6, quantos lançamentos sem 6 antes dele (p = 1/6)?",
     1,
     {{{"p", "Probabilidade p de sucesso em cada tentativa"}}},
     "x = 0, 1, 2, … (fracassos antes do primeiro sucesso; começa em 0)",
     "P(X = x) = p (1 − p)<sup>x</sup>",
     "F(x) = 1 − (1 − p)<sup>x+1</sup>",
     "E[X] = (1 − p)/p",
     "Var[X] = (1 − p)/p<sup>2</sup>",
     "É a Binomial Negativa com n = 1. Sem memória, como a Exponencial. O número de tentativas até o "
     "primeiro sucesso, contando-o, é X + 1.",
     [](Real p, Real, Real) -> Momento { return (1 - p) / p; },
     [](Real p, Real, Real) -> Momento { return (1 - p) / (p * p); }},
    {"Poisson",
     "O número de eventos raros num intervalo de tempo ou de espaço, ocorrendo ao acaso a uma taxa constante. "
     "Exemplo: uma central recebe em média 3 chamadas por minuto; a probabilidade de 5 ou mais num minuto.",
     1,
     {{{"Média", "Média λ de eventos no intervalo (λ > 0)"}}},
     "x = 0, 1, 2, …",
     "P(X = x) = e<sup>−λ</sup> λ<sup>x</sup> / x!",
     "F(x) = ∑<sub>i=0</sub><sup>x</sup> e<sup>−λ</sup> λ<sup>i</sup> / i! = Q(x + 1, λ)",
     "E[X] = λ",
     "Var[X] = λ",
     "Limite da Binomial com n grande, p pequeno e np = λ. Os intervalos entre os eventos são Exponenciais de "
     "média 1/λ. Com λ grande aproxima a Normal de média e variância λ.",
     [](Real m, Real, Real) -> Momento { return m; },
     [](Real m, Real, Real) -> Momento { return m; }},
    {"Uniforme Discreta",
     "Um inteiro ao acaso entre i e j, todos igualmente prováveis. Exemplo: o resultado de um dado é Uniforme "
     "Discreta de 1 a 6.",
     2,
     {{{"i", "Menor valor i (inteiro)"}, {"j", "Maior valor j (inteiro, j ≥ i); i e j inclusive"}}},
     "x = i, i + 1, …, j",
     "P(X = x) = 1/(j − i + 1)",
     "F(x) = (x − i + 1)/(j − i + 1)",
     "E[X] = (i + j)/2",
     "Var[X] = [(j − i + 1)<sup>2</sup> − 1]/12",
     "É a versão nos inteiros da Uniforme.",
     [](Real i, Real j, Real) -> Momento { return (i + j) / 2; },
     [](Real i, Real j, Real) -> Momento { return ((j - i + 1) * (j - i + 1) - 1) / 12; }},
    {"t de Student",
     "A média padronizada de uma amostra normal quando o desvio padrão é estimado pela própria amostra; base "
     "dos intervalos de confiança e testes para a média. Exemplo: com 10 observações, t tem ν = 9 graus de "
     "liberdade; o valor que deixa 2,5% acima.",
     1,
     {{{"ν", "Graus de liberdade ν (ν > 0), em geral o tamanho da amostra menos 1"}}},
     "−∞ &lt; x &lt; ∞",
     "f(x) = Γ((ν + 1)/2) / [√(νπ) Γ(ν/2)] · (1 + x<sup>2</sup>/ν)<sup>−(ν+1)/2</sup>",
     "F(x) = 1 − ½ I<sub>z</sub>(ν/2, ½), com z = ν/(ν + x<sup>2</sup>), para x ≥ 0, e F(−x) = 1 − F(x)",
     "E[X] = 0 se ν &gt; 1 (sem média se ν ≤ 1)",
     "Var[X] = ν/(ν − 2) se ν &gt; 2 (sem variância se ν ≤ 2)",
     "Tende à Normal padrão quando ν cresce. ν = 1 é a Cauchy. X<sup>2</sup> é F de Snedecor com d1 = 1 e "
     "d2 = ν.",
     [](Real v, Real, Real) -> Momento {
         // ν ≤ 1 has no mean, as with ν = 1, the Cauchy named in the relation text, so the result
         // is left empty.
         if (v <= 1)
             return std::nullopt;
         // For every ν > 1 the mean is zero by symmetry; ν does not enter.
         return 0.0L;
     },
     [](Real v, Real, Real) -> Momento {
         // ν ≤ 2 has no finite variance, so the result is left empty.
         if (v <= 2)
             return std::nullopt;
         // Example: ν = 3 gives 3, and ν = 9 gives 9/7 ≈ 1.286.
         return v / (v - 2);
     }},
    {"Qui-quadrado",
     "A soma dos quadrados de k normais padrão independentes; usada em testes de aderência e de independência "
     "e para a variância de amostras normais. Exemplo: numa tabela 3 × 4, o teste de independência tem "
     "k = 6 graus de liberdade.",
     1,
     {{{"k", "Graus de liberdade k (k > 0)"}}},
     "x ≥ 0",
     "f(x) = x<sup>k/2−1</sup> e<sup>−x/2</sup> / [2<sup>k/2</sup> Γ(k/2)]",
     "F(x) = P(k/2, x/2) (função gama incompleta regularizada)",
     "E[X] = k",
     "Var[X] = 2k",
     "É a Gama com α = k/2 e β = 2; k = 2 é a Exponencial de média 2. A razão de duas Qui-quadrado "
     "independentes, cada uma dividida pelos seus graus, é F de Snedecor.",
     [](Real k, Real, Real) -> Momento { return k; },
     [](Real k, Real, Real) -> Momento { return 2 * k; }},
    {"F de Snedecor",
     "A razão de duas variâncias amostrais de populações normais; base da análise de variância e da "
     "comparação de variâncias. Exemplo: comparar as variâncias de amostras de 8 e 12 observações "
     "(d1 = 7, d2 = 11).",
     2,
     {{{"d1", "Graus de liberdade d1 do numerador (d1 > 0)"},
       {"d2", "Graus de liberdade d2 do denominador (d2 > 0)"}}},
     "x ≥ 0",
     "f(x) = [1 / (x B(d1/2, d2/2))] · √[(d1 x)<sup>d1</sup> d2<sup>d2</sup> / (d1 x + d2)<sup>d1+d2</sup>]",
     "F(x) = I<sub>z</sub>(d1/2, d2/2), com z = d1 x/(d1 x + d2) (função beta incompleta regularizada)",
     "E[X] = d2/(d2 − 2) se d2 &gt; 2 (sem média se d2 ≤ 2)",
     "Var[X] = 2 d2<sup>2</sup> (d1 + d2 − 2) / [d1 (d2 − 2)<sup>2</sup> (d2 − 4)]"
     " se d2 &gt; 4 (sem variância se d2 ≤ 4)",
     "X = (U/d1)/(V/d2) com U e V Qui-quadrado independentes com d1 e d2 graus. O quadrado da t de Student "
     "com ν é F com d1 = 1 e d2 = ν. d1X/(d1X + d2) é Beta com α = d1/2 e β = d2/2.",
     [](Real, Real d2, Real) -> Momento {
         // The mean depends on d2 alone, so d1 is ignored. With d2 ≤ 2 the result is empty.
         if (d2 <= 2)
             return std::nullopt;
         // Example: d2 = 11 gives 11/9 ≈ 1.222.
         return d2 / (d2 - 2);
     },
     [](Real d1, Real d2, Real) -> Momento {
         // With d2 ≤ 4 the variance does not exist; the d2 − 4 factor below would also be zero at
         // d2 = 4.
         if (d2 <= 4)
             return std::nullopt;
         // Example: d1 = 7, d2 = 11 gives 2 × 121 × 16 / (7 × 81 × 7) = 3872 / 3969 ≈ 0.976.
         return 2 * d2 * d2 * (d1 + d2 - 2) / (d1 * (d2 - 2) * (d2 - 2) * (d2 - 4));
     }},
    {"Log-normal",
     "Uma quantidade positiva que resulta do produto de muitos fatores: renda, tamanhos de partículas, "
     "preços, tempos de reparo. Exemplo: se o logaritmo da renda tem média 8 e desvio padrão 0,5, a "
     "proporção acima de 5000.",
     2,
     {{{"μ", "Média μ de ln X (não de X)"}, {"σ", "Desvio padrão σ de ln X (σ > 0)"}}},
     "x &gt; 0",
     "f(x) = [1 / (xσ√(2π))] exp[−(ln x − μ)<sup>2</sup> / (2σ<sup>2</sup>)]",
     "F(x) = Φ((ln x − μ)/σ)",
     "E[X] = exp(μ + σ<sup>2</sup>/2)",
     "Var[X] = [exp(σ<sup>2</sup>) − 1] exp(2μ + σ<sup>2</sup>)",
     "ln X é Normal de média μ e desvio padrão σ; a mediana de X é e<sup>μ</sup>.",
     [](Real m, Real s, Real) -> Momento { return std::exp(m + s * s / 2); },
     [](Real m, Real s, Real) -> Momento { return std::expm1(s * s) * std::exp(2 * m + s * s); }},
    {"Beta",
     "Uma proporção ou probabilidade desconhecida, entre 0 e 1. Exemplo: a fração de peças defeituosas de um "
     "lote, ou a crença sobre p depois de observar α − 1 sucessos e β − 1 fracassos.",
     2,
     {{{"Alfa", "Forma α (α > 0): puxa a massa para 1"}, {"Beta", "Forma β (β > 0): puxa a massa para 0"}}},
     "0 ≤ x ≤ 1",
     "f(x) = x<sup>α−1</sup> (1 − x)<sup>β−1</sup> / B(α, β), com B(α, β) = Γ(α) Γ(β) / Γ(α + β)",
     "F(x) = I<sub>x</sub>(α, β) (função beta incompleta regularizada)",
     "E[X] = α/(α + β)",
     "Var[X] = αβ / [(α + β)<sup>2</sup> (α + β + 1)]",
     "α = β = 1 é a Uniforme de 0 a 1. Se X é F de Snedecor, d1X/(d1X + d2) é Beta com α = d1/2 e "
     "β = d2/2.",
     [](Real a, Real b, Real) -> Momento { return a / (a + b); },
     [](Real a, Real b, Real) -> Momento { return a * b / ((a + b) * (a + b) * (a + b + 1)); }},
    {"Hipergeométrica",
     "O número de sucessos numa amostra de n itens tirados sem reposição de uma população de N itens, dos "
     "quais K são sucessos. Exemplo: de um lote de 50 peças com 5 defeituosas tiram-se 10; a probabilidade "
     "de nenhuma defeituosa (N = 50, K = 5, n = 10).",
     3,
     {{{"N", "Tamanho N da população (inteiro)"},
       {"K", "Número K de sucessos na população (inteiro, K ≤ N)"},
       {"n", "Tamanho n da amostra, sem reposição (inteiro, n ≤ N)"}}},
     "x = max(0, n − N + K), …, min(n, K)",
     "P(X = x) = C(K, x) C(N − K, n − x) / C(N, n), com C(m, k) = m! / [k! (m − k)!]",
     "F(x) = ∑<sub>i≤x</sub> P(X = i)",
     "E[X] = nK/N",
     "Var[X] = n (K/N) [(N − K)/N] [(N − n)/(N − 1)]",
     "Com N grande perto de n, aproxima a Binomial com n e p = K/N (tirar com reposição).",
     [](Real N, Real K, Real n) -> Momento { return n * K / N; },
     [](Real N, Real K, Real n) -> Momento {
         // With N = 1 the general formula would divide by N − 1 = 0. A single-item population
         // gives a fixed count, so the variance is zero.
         if (N == 1)
             return 0.0L;
         // Example: N = 50, K = 5, n = 10 gives 10 × 0.1 × 0.9 × 40/49 ≈ 0.735; the mean is 10 × 5
         // / 50 = 1.
         return n * (K / N) * ((N - K) / N) * ((N - n) / (N - 1));
     }},
}};

// The plain texts (also shown as tooltips) made safe inside HTML.
std::string Escapa(std::string_view texto)
{
    // Only <, > and & are replaced, so "θ > 0" becomes "θ &gt; 0". Quotes pass unchanged, which
    // suits text placed between tags rather than inside attributes.
    std::string saida;
    for (const char c : texto) {
        if (c == '<')
            saida += "&lt;";
        else if (c == '>')
            saida += "&gt;";
        else if (c == '&')
            saida += "&amp;";
        else
            saida += c;
    }
    return saida;
}

} // namespace

std::span<const TEntradaDoGuia> EntradasDoGuia()
{
    return Entradas;
}

std::string HtmlDoGuia(const TEntradaDoGuia& entrada)
{
    // The caption, parameter names, support, formulas and relations go in as written, since they
    // already hold markup such as <sup> or entities. Only Modela and each Significado pass through
    // Escapa.
    std::string html = "<h2>";
    html += entrada.Legenda;
    html += "</h2><p>";
    html += Escapa(entrada.Modela);
    html += "</p><h3>Parâmetros</h3><ul>";
    // Only the first NumParametros entries are listed: one for the Exponencial, three for the
    // Triangular and the Hipergeométrica.
    for (std::size_t k = 0; k < entrada.NumParametros; ++k) {
        html += "<li><b>";
        html += entrada.Parametros[k].Nome;
        html += "</b>: ";
        html += Escapa(entrada.Parametros[k].Significado);
        html += "</li>";
    }
    html += "</ul><h3>Suporte</h3><p>";
    // Inserted raw, like the formulas below, because support texts use entities such as &lt;.
    html += entrada.Suporte;
    // The formulas a size above the text, so that their exponents and
    // indices read as well as the text does.
    html += "</p><h3>Fórmulas</h3>";
    // Always four paragraphs, in the fixed order density, cumulative, mean, variance.
    for (const char* formula : {entrada.Densidade, entrada.Acumulada, entrada.TextoDaMedia, entrada.TextoDaVariancia}) {
        html += "<p style=\"font-size: large\">";
        html += formula;
        html += "</p>";
    }
    html += "<h3>Relações</h3><p>";
    html += entrada.Relacoes;
    html += "</p>";
    return html;
}

const TEntradaDoGuia& EntradaDoGuia(const TPagina& pagina)
{
    // The index is the page's offset from the start of the page table. So pagina must be an
    // element of that table, as returned by Paginas, PaginaDaFolha or PaginaDoComando, not a copy;
    // a copy gives an index that bears no relation to the table.
    return Entradas[static_cast<std::size_t>(&pagina - Paginas().data())];
}

std::string SignificadoDoParametro(const TPagina& pagina, std::size_t k)
{
    const TEntradaDoGuia& entrada = EntradaDoGuia(pagina);
    // A k past the page's parameter count gives an empty text: for example, k = 1 on the Poisson
    // page, which has only λ.
    if (k >= entrada.NumParametros)
        return {};
    return entrada.Parametros[k].Significado;
}
