#include "GraficoAnalise.h"

#include "NumberText.h"

#include <QAreaSeries>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

const QColor TGraficoAnalise::CorDaSombra(86, 156, 255);

namespace {

const QColor CorDaArea(228, 232, 238);
const QColor CorDoContorno(60, 70, 90);
const QColor CorDaMarca(200, 30, 30);

QList<QPointF> ParaQt(const std::vector<TPonto>& pontos)
{
    QList<QPointF> lista;
    lista.reserve(static_cast<qsizetype>(pontos.size()));
    for (const TPonto& ponto : pontos)
        lista.append({ponto.X, ponto.Y});
    return lista;
}

// The axes' numbers with the regional separator and no thousands separator.
QLocale LocalidadeDosEixos()
{
    QLocale localidade = DecimalSeparator() == ',' ? QLocale(QLocale::Portuguese, QLocale::Brazil) : QLocale::c();
    localidade.setNumberOptions(QLocale::OmitGroupSeparator);
    return localidade;
}

QValueAxis* NovoEixo(const QString& titulo, const char* nome)
{
    auto* eixo = new QValueAxis;
    eixo->setObjectName(nome);
    eixo->setTitleText(titulo);
    return eixo;
}

// The range widened to round ends, with a tick at every round step (1, 2 or
// 5 times a power of ten, about six of them), labelled in plain notation
// with the step's decimals, or in scientific notation with the digits that
// tell the ticks apart when plain would be too long.
void AjustaEixo(QValueAxis* eixo, double inicio, double fim)
{
    const double bruto = (fim - inicio) / 6;
    if (!(bruto > 0) || !std::isfinite(bruto)) {
        eixo->setRange(inicio, fim);
        return;
    }
    const double escala = std::pow(10.0, std::floor(std::log10(bruto)));
    const double fator = bruto / escala;
    const double passo = (fator < 1.5 ? 1 : fator < 3 ? 2 : fator < 7 ? 5 : 10) * escala;
    const double primeiro = std::floor(inicio / passo) * passo;
    const double ultimo = std::ceil(fim / passo) * passo;
    const int marcas = static_cast<int>(std::lround((ultimo - primeiro) / passo)) + 1;
    if (marcas < 2 || marcas > 20 || !std::isfinite(ultimo - primeiro)) {
        eixo->setRange(inicio, fim);
        return;
    }
    eixo->setRange(primeiro, ultimo);
    eixo->setTickCount(marcas);
    const double maior = std::max(std::fabs(primeiro), std::fabs(ultimo));
    const int decimais = std::max(0, -static_cast<int>(std::floor(std::log10(passo))));
    if (maior < 1e12 && decimais <= 8) {
        eixo->setLabelFormat(QString("%.%1f").arg(decimais));
    } else {
        const int algarismos = std::clamp(static_cast<int>(std::ceil(std::log10(maior / passo))) + 1, 1, 15);
        eixo->setLabelFormat(QString("%.%1g").arg(algarismos));
    }
}

} // namespace

TGraficoAnalise::TGraficoAnalise(QWidget* parent) : QChartView(parent)
{
    auto* grafico = new QChart;
    grafico->legend()->hide();
    grafico->setLocalizeNumbers(true);
    grafico->setLocale(LocalidadeDosEixos());
    grafico->setMargins({4, 4, 4, 4});

    FCurva = new QLineSeries(grafico);
    FAreaDaCurva = new QAreaSeries(FCurva);
    FAreaDaCurva->setObjectName("FAreaDaCurva");
    FAreaDaCurva->setBrush(CorDaArea);
    FAreaDaCurva->setPen(QPen(CorDoContorno, 1));

    FSombra = new QLineSeries(grafico);
    FAreaDaSombra = new QAreaSeries(FSombra);
    FAreaDaSombra->setObjectName("FAreaDaSombra");
    FAreaDaSombra->setBrush(CorDaSombra);
    FAreaDaSombra->setPen(QPen(CorDaSombra.darker(130), 1));

    FMarca = new QLineSeries;
    FMarca->setObjectName("FMarca");
    FMarca->setPen(QPen(CorDaMarca, 2));

    FEixoX = NovoEixo("x", "FEixoX");
    FEixoY = NovoEixo("f(x)", "FEixoY");
    grafico->addAxis(FEixoX, Qt::AlignBottom);
    grafico->addAxis(FEixoY, Qt::AlignLeft);
    for (QAbstractSeries* serie : std::initializer_list<QAbstractSeries*>{FAreaDaCurva, FAreaDaSombra, FMarca}) {
        grafico->addSeries(serie);
        serie->attachAxis(FEixoX);
        serie->attachAxis(FEixoY);
    }
    // The view starts with an empty chart of its own, which setChart lets go
    // of without deleting.
    QChart* vazio = chart();
    setChart(grafico);
    delete vazio;
    setRenderHint(QPainter::Antialiasing, false);
    setMinimumSize(320, 220);
}

void TGraficoAnalise::Mostra(const TPontosDoGrafico& pontos, std::optional<double> x)
{
    FPontos = pontos;
    FCurva->replace(ParaQt(pontos.Curva));
    FSombra->replace(ParaQt(pontos.Sombra));
    if (x && *x >= pontos.Inicio && *x <= pontos.Fim)
        FMarca->replace({{*x, 0}, {*x, pontos.Topo}});
    else
        FMarca->clear();
    AjustaEixo(FEixoX, pontos.Inicio, pontos.Fim);
    AjustaEixo(FEixoY, 0, pontos.Topo);
}

void TGraficoAnalise::Limpa()
{
    Mostra({}, std::nullopt);
}
