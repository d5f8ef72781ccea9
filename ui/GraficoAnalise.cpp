/*
 * Draws the analysis chart as graphics items laid over a Qt chart; only the axes come from Qt
 * Charts. Mostra stores the points, AjustaEixos rebuilds both axes' ticks for the plot's size, and
 * Redesenha rebuilds every path from the points through Posicao, the map from values to scene
 * coordinates. A resize or a change of plot area runs them again. A left click or drag inside the
 * plot turns the pointer back into an x and emits PontoEscolhido.
 */
#include "GraficoAnalise.h"

#include "EixoDoGrafico.h"
#include "NumberText.h"
#include "Retangulos.h"

#include <QCategoryAxis>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

const QColor TGraficoAnalise::CorDaSombra(86, 156, 255);

namespace {

const QColor CorDaArea(228, 232, 238);
const QColor CorDaMarca(200, 30, 30);
const QColor CorDosLimites(20, 50, 140);
const QColor CorDoContorno(60, 70, 90);
const QColor CorDaAproximacao(220, 110, 0);

// Above the plot's background and grid, below nothing of the axes' texts.
constexpr qreal CamadaDoDesenho = 5;

QCategoryAxis* NovoEixo(const QString& titulo, const char* nome)
{
    auto* eixo = new QCategoryAxis;
    eixo->setObjectName(nome);
    eixo->setTitleText(titulo);
    eixo->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    return eixo;
}

void PoeTiques(QCategoryAxis* eixo, double inicio, double fim, int espaco)
{
    // Every old label is removed first; otherwise the appended labels would add to those of the
    // last range.
    for (const QString& rotulo : eixo->categoriesLabels())
        eixo->remove(rotulo);
    eixo->setStartValue(inicio);
    eixo->setRange(inicio, fim);
    // Labels of the x axis are measured by width, those of the y axis by height.
    for (const TTique& tique : TiquesDoEixo(inicio, fim, espaco, QFontMetrics(eixo->labelsFont()),
                                            eixo->orientation() == Qt::Horizontal))
        eixo->append(tique.Texto, tique.Valor);
}

QString Cor(const QColor& cor)
{
    return cor.name(QColor::HexRgb);
}

} // namespace

TGraficoAnalise::TGraficoAnalise(QWidget* parent) : QChartView(parent)
{
    auto* grafico = new QChart;
    grafico->legend()->hide();
    grafico->setMargins({4, 4, 4, 4});
    QFont fonteDoTitulo = grafico->titleFont();
    fonteDoTitulo.setBold(true);
    grafico->setTitleFont(fonteDoTitulo);

    // An empty series holds the axes to the chart; the drawing itself is
    // made of paths, one per area.
    FReferencia = new QLineSeries;
    FReferencia->setObjectName("FReferencia");
    FEixoX = NovoEixo("x", "FEixoX");
    FEixoY = NovoEixo("f(x)", "FEixoY");
    grafico->addAxis(FEixoX, Qt::AlignBottom);
    grafico->addAxis(FEixoY, Qt::AlignLeft);
    grafico->addSeries(FReferencia);
    FReferencia->attachAxis(FEixoX);
    FReferencia->attachAxis(FEixoY);

    // FQuadro follows the plot area and clips its children, so any path beyond the axes' range is
    // cut at the plot's edge. Among its children, each item made later is drawn above the earlier
    // ones at equal Z.
    FQuadro = new QGraphicsRectItem(grafico);
    FQuadro->setPen(Qt::NoPen);
    FQuadro->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    FQuadro->setZValue(CamadaDoDesenho);
    FArea = new QGraphicsPathItem(FQuadro);
    FArea->setBrush(CorDaArea);
    // Width 0 is the one-pixel line, which spares Qt a stroke of the whole
    // outline for the item's bounds.
    FArea->setPen(QPen(CorDoContorno, 0));
    FSombra = new QGraphicsPathItem(FQuadro);
    FSombra->setBrush(CorDaSombra);
    FSombra->setPen(QPen(CorDaSombra.darker(130), 0));
    FBarras = new TRetangulos(FQuadro, CorDaArea, CorDoContorno);
    FBarrasDaSombra = new TRetangulos(FQuadro, CorDaSombra, CorDaSombra.darker(130));
    FAproximacao = new QGraphicsPathItem(FQuadro);
    FAproximacao->setPen(QPen(CorDaAproximacao, 2));
    FLimites = new QGraphicsPathItem(FQuadro);
    FLimites->setPen(QPen(CorDosLimites, 1.5, Qt::DashLine));
    FMarcas = new QGraphicsPathItem(FQuadro);
    FMarcas->setPen(QPen(CorDaMarca, 2));
    // The legend is a child of the chart, not of FQuadro, so it is not clipped to the plot.
    FLegenda = new QGraphicsTextItem(grafico);
    FLegenda->setZValue(CamadaDoDesenho + 1);

    // The view made a chart of its own; it is released, not deleted, when
    // replaced.
    QChart* vazio = chart();
    setChart(grafico);
    delete vazio;
    setRenderHint(QPainter::Antialiasing, false);
    setMinimumSize(320, 220);
    // Every layout change of the chart can move the plot area, and the paths are computed from it.
    connect(grafico, &QChart::plotAreaChanged, this, [this] { Redesenha(); });
    Limpa();
}

void TGraficoAnalise::Mostra(const TPontosDoGrafico& pontos, const QString& titulo)
{
    FPontos = pontos;
    chart()->setTitle(titulo);
    // The axes are set before the paths because Posicao reads the range the axes now hold.
    AjustaEixos();
    Redesenha();
}

void TGraficoAnalise::Limpa()
{
    Mostra({});
}

void TGraficoAnalise::AjustaEixos()
{
    // Before the first layout the plot's size is the view's less the labels.
    const QRectF area = chart()->plotArea();
    // An area of 50 pixels or less means no layout yet: a view 600 pixels wide then gives 510
    // pixels for the x axis.
    const int largura = area.width() > 50 ? static_cast<int>(area.width()) : width() - 90;
    const int altura = area.height() > 50 ? static_cast<int>(area.height()) : height() - 70;
    PoeTiques(FEixoX, FPontos.Inicio, FPontos.Fim, largura);
    PoeTiques(FEixoY, 0, FPontos.Topo, altura);
}

QPointF TGraficoAnalise::Posicao(QPointF valor) const
{
    const QRectF area = chart()->plotArea();
    // The map is linear. For x from 0 to 10 over a plot 200 pixels wide starting at 50, x = 2.5
    // lands at 100; y grows upward, so it is subtracted from the bottom.
    const double largura = FEixoX->max() - FEixoX->min();
    const double altura = FEixoY->max() - FEixoY->min();
    return {area.left() + (valor.x() - FEixoX->min()) / largura * area.width(),
            area.bottom() - (valor.y() - FEixoY->min()) / altura * area.height()};
}

void TGraficoAnalise::Redesenha()
{
    const QRectF area = chart()->plotArea();
    FQuadro->setRect(area);
    // An outline that begins and ends on the axis, closed along it.
    const auto contorno = [this](const std::vector<TPonto>& pontos) {
        QPainterPath caminho;
        if (pontos.empty())
            return caminho;
        // For points (1, 0.2) and (2, 0.5), the path runs (1, 0), (1, 0.2), (2, 0.5), (2, 0) and
        // closes, so the filled shape rests on the axis.
        caminho.moveTo(Posicao({pontos.front().X, 0}));
        for (const TPonto& ponto : pontos)
            caminho.lineTo(Posicao({ponto.X, ponto.Y}));
        caminho.lineTo(Posicao({pontos.back().X, 0}));
        caminho.closeSubpath();
        return caminho;
    };
    // Under an outline of level steps, each step is a rectangle down to the axis.
    const auto degraus = [this](const std::vector<TPonto>& pontos) {
        std::vector<QRectF> retangulos;
        for (std::size_t k = 1; k < pontos.size(); ++k)
            if (pontos[k].Y == pontos[k - 1].Y && pontos[k].Y > 0 && pontos[k].X > pontos[k - 1].X)
                retangulos.emplace_back(Posicao({pontos[k - 1].X, pontos[k].Y}), Posicao({pontos[k].X, 0}));
        return retangulos;
    };
    // The graph of F is a line; a band on the F axis shows each stretch's
    // probability as its height.
    const auto linha = [this](const std::vector<TPonto>& pontos) {
        QPainterPath caminho;
        for (std::size_t k = 0; k < pontos.size(); ++k) {
            const QPointF ponto = Posicao({pontos[k].X, pontos[k].Y});
            if (k == 0)
                caminho.moveTo(ponto);
            else
                caminho.lineTo(ponto);
        }
        return caminho;
    };
    const auto faixas = [this, &area] {
        QPainterPath caminho;
        for (const auto& [inferior, superior] : FPontos.Niveis)
            caminho.addRect(QRectF(QPointF(area.left(), Posicao({0, superior}).y()),
                                   QPointF(area.left() + area.width() * 0.04, Posicao({0, inferior}).y())));
        return caminho;
    };
    // There are three modes: a cumulative F as an unfilled line with bands, a step outline as
    // bars, and otherwise filled areas. The paths of the other modes are emptied, so nothing of a
    // previous mode remains.
    const bool areas = !FPontos.Acumulada && !FPontos.Degraus;
    FArea->setBrush(FPontos.Acumulada ? QBrush(Qt::NoBrush) : QBrush(CorDaArea));
    FArea->setPen(QPen(FPontos.Acumulada ? CorDaSombra.darker(160) : CorDoContorno, FPontos.Acumulada ? 2 : 0));
    FArea->setPath(FPontos.Acumulada ? linha(FPontos.Curva) : areas ? contorno(FPontos.Curva) : QPainterPath());
    FSombra->setPath(FPontos.Acumulada ? faixas() : areas ? contorno(FPontos.Sombra) : QPainterPath());
    FBarras->Poe(FPontos.Degraus && !FPontos.Acumulada ? degraus(FPontos.Curva) : std::vector<QRectF>());
    FBarrasDaSombra->Poe(FPontos.Degraus && !FPontos.Acumulada ? degraus(FPontos.Sombra) : std::vector<QRectF>());
    FAproximacao->setPath(linha(FPontos.Aproximacao));
    FEixoY->setTitleText(FPontos.Acumulada ? "F(x)" : "f(x)");

    // Names are rebuilt on every redraw, and the old items are deleted here.
    for (QGraphicsSimpleTextItem* nome : FNomes)
        delete nome;
    FNomes.clear();
    QPainterPath marcas;
    QPainterPath limites;
    QStringList nomesDosLimites;
    for (const TMarcaDesenhada& marca : FPontos.Marcas) {
        // A mark named "x" is the chosen point, drawn solid red; any other mark is a limit, drawn
        // dashed.
        const bool ehX = marca.Nome == "x";
        QPainterPath& caminho = ehX ? marcas : limites;
        caminho.moveTo(Posicao({marca.X, 0}));
        caminho.lineTo(Posicao({marca.X, FPontos.Topo}));
        auto* nome = new QGraphicsSimpleTextItem(QString::fromStdString(marca.Nome), FQuadro);
        nome->setBrush(ehX ? CorDaMarca : CorDosLimites);
        // Names of marks that stand together go one under the other.
        QPointF lugar = Posicao({marca.X, FPontos.Topo}) + QPointF(3, 0);
        // Near the right edge the name stands left of its line.
        if (lugar.x() + nome->boundingRect().width() > area.right())
            lugar.rx() -= nome->boundingRect().width() + 6;
        for (const QGraphicsSimpleTextItem* outro : FNomes)
            if (std::fabs(outro->pos().x() - lugar.x()) < 12 && outro->pos().y() >= lugar.y())
                lugar.setY(outro->pos().y() + outro->boundingRect().height());
        nome->setPos(lugar);
        FNomes.push_back(nome);
        if (!ehX && !nomesDosLimites.contains(nome->text()))
            nomesDosLimites.append(nome->text());
    }
    // The levels of F that bound the region, across the plot.
    for (const auto& [inferior, superior] : FPontos.Niveis)
        for (const double nivel : {inferior, superior}) {
            // Each level becomes a dashed line across the whole x range, level with the ends of
            // its band.
            limites.moveTo(Posicao({FPontos.Inicio, nivel}));
            limites.lineTo(Posicao({FPontos.Fim, nivel}));
        }
    FMarcas->setPath(marcas);
    FLimites->setPath(limites);

    QStringList legenda;
    if (!marcas.isEmpty())
        legenda.append("<span style='color:" + Cor(CorDaMarca) + "'>━━</span> x");
    if (!limites.isEmpty())
        legenda.append("<span style='color:" + Cor(CorDosLimites) + "'>╍╍</span> " + nomesDosLimites.join(", "));
    if (!FPontos.Aproximacao.empty())
        legenda.append("<span style='color:" + Cor(CorDaAproximacao) + "'>━━</span> normal " +
                       QString::fromStdString(FPontos.NomeDaAproximacao).toHtmlEscaped());
    // The region entry shows for a shaded outline or for levels of F.
    if (!FPontos.Sombra.empty() || !FPontos.Niveis.empty())
        legenda.append("<span style='color:" + Cor(CorDaSombra) + "'>██</span> região");
    FLegenda->setHtml(legenda.join("<br>"));
    FLegenda->setVisible(!legenda.isEmpty());
    // The legend takes the upper corner with fewer marks under it.
    const qreal larguraDaLegenda = FLegenda->boundingRect().width();
    int aDireita = 0;
    int aEsquerda = 0;
    for (const TMarcaDesenhada& marca : FPontos.Marcas) {
        const qreal x = Posicao({marca.X, 0}).x();
        // Counts the marks within the legend's width, plus 8 pixels, of each side. With 3 near the
        // right and 1 near the left the legend goes to the left corner; a tie keeps it on the
        // right.
        aDireita += x > area.right() - larguraDaLegenda - 8;
        aEsquerda += x < area.left() + larguraDaLegenda + 8;
    }
    FLegenda->setPos(aDireita > aEsquerda ? area.left() + 4 : area.right() - larguraDaLegenda - 4, area.top() + 2);
}

void TGraficoAnalise::resizeEvent(QResizeEvent* evento)
{
    QChartView::resizeEvent(evento);
    // A new size changes the room for labels, so the ticks are chosen again before the paths.
    AjustaEixos();
    Redesenha();
}

void TGraficoAnalise::EscolhePonto(QPointF posicao)
{
    // The widget position goes to scene coordinates and then to chart coordinates, the space
    // plotArea is given in.
    const QPointF ponto = chart()->mapFromScene(mapToScene(posicao.toPoint()));
    const QRectF area = chart()->plotArea();
    if (!area.contains(ponto) || FPontos.Curva.empty())
        return;
    // This is the inverse of Posicao for x: a click at the middle of the plot gives the middle of
    // the x range.
    emit PontoEscolhido(FEixoX->min() + (ponto.x() - area.left()) / area.width() * (FEixoX->max() - FEixoX->min()));
}

void TGraficoAnalise::mousePressEvent(QMouseEvent* evento)
{
    QChartView::mousePressEvent(evento);
    if (evento->button() == Qt::LeftButton)
        EscolhePonto(evento->position());
}

void TGraficoAnalise::mouseMoveEvent(QMouseEvent* evento)
{
    QChartView::mouseMoveEvent(evento);
    // buttons() holds the buttons still down, so dragging with the left button keeps choosing
    // points.
    if (evento->buttons() & Qt::LeftButton)
        EscolhePonto(evento->position());
}
