/*
 * Builds a column of three buttons and carries out their actions: copy the result rows as text,
 * copy the chart as an image, save it as PNG or SVG. Image and SVG output both go through Desenha,
 * which paints a white background, the wrapped title line, and the chart widget beneath it.
 * AlturaDoTitulo measures that title with the same width and margins, so the sizes computed in
 * Imagem and Salva leave exactly its room. The row and title callbacks are called only when
 * copying or saving, so they give the state of that moment. Each click handler is wrapped in
 * Protegido, which receives the Exception that Salva raises on a failed write.
 */
#include "AcoesDaAnalise.h"

#include "ControlesDaAnalise.h"
#include "ExibeFalha.h"
#include "Exceptions.h"
#include "GraficoAnalise.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QVBoxLayout>

const QString TAcoesDaAnalise::FiltroPng = "Imagem PNG (*.png)";
const QString TAcoesDaAnalise::FiltroSvg = "Desenho SVG (*.svg)";

namespace {

// Pixels left around the title on each side.
constexpr int MargemDoTitulo = 6;
// Images are drawn at twice their logical size. For a 600×400 chart with a 30-pixel title, the
// image is 1200×860 pixels, while Desenha still works in 600×430 logical units.
constexpr qreal DensidadeDaImagem = 2;

} // namespace

TAcoesDaAnalise::TAcoesDaAnalise(QWidget* pai, TGraficoAnalise& grafico, std::function<QStringList()> linhas,
                                 std::function<QString()> titulo)
    : QWidget(pai), FGrafico(grafico), FTitulo(std::move(titulo))
{
    setObjectName("Acoes");
    auto* BBCopiar = Novo<QPushButton>(this, "BBCopiar");
    BBCopiar->setText("Copiar resultado");
    BBCopiar->setToolTip("Copia o que a janela mostra, uma linha por valor (Ctrl+Shift+C)");
    BBCopiar->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    auto* BBCopiarGrafico = Novo<QPushButton>(this, "BBCopiarGrafico");
    BBCopiarGrafico->setText("Copiar gráfico");
    BBCopiarGrafico->setToolTip("Copia o gráfico como imagem");
    auto* BBSalvarGrafico = Novo<QPushButton>(this, "BBSalvarGrafico");
    BBSalvarGrafico->setText("Salvar gráfico…");
    BBSalvarGrafico->setToolTip("Salva o gráfico em PNG ou SVG");
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* botao : {BBCopiar, BBCopiarGrafico, BBSalvarGrafico})
        coluna->addWidget(botao);

    // The rows are joined one per line, and each row's own tab separates quantity from value.
    connect(BBCopiar, &QPushButton::clicked, this, Protegido([linhas = std::move(linhas)] {
                QApplication::clipboard()->setText(linhas().join('\n'));
            }));
    connect(BBCopiarGrafico, &QPushButton::clicked, this,
            Protegido([this] { QApplication::clipboard()->setImage(Imagem(DensidadeDaImagem)); }));
    connect(BBSalvarGrafico, &QPushButton::clicked, this, Protegido([this] { SalvarGraficoClick(); }));
}

int TAcoesDaAnalise::AlturaDoTitulo(int largura) const
{
    // A bounding rectangle of height 0 with word wrap gives the height the wrapped title needs
    // within the width less both margins.
    const QRect texto = FGrafico.fontMetrics().boundingRect(QRect(0, 0, largura - 2 * MargemDoTitulo, 0),
                                                            Qt::TextWordWrap, FTitulo());
    return texto.height() + 2 * MargemDoTitulo;
}

// The title line above the chart as the window shows it.
void TAcoesDaAnalise::Desenha(QPainter& pintor, QSize tamanho) const
{
    const int altura = AlturaDoTitulo(tamanho.width());
    // The whole area is filled white first: a new QImage holds undefined pixels, and the SVG gets
    // the same background.
    pintor.fillRect(QRect(QPoint(0, 0), tamanho), Qt::white);
    pintor.setFont(FGrafico.font());
    pintor.setPen(Qt::black);
    pintor.drawText(QRect(MargemDoTitulo, MargemDoTitulo, tamanho.width() - 2 * MargemDoTitulo, altura),
                    Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, FTitulo());
    // The chart widget is drawn into the space below the title; the empty source QRect means the
    // whole widget, and IgnoreAspectRatio stretches it to fill that space exactly.
    FGrafico.render(&pintor, QRectF(0, altura, tamanho.width(), tamanho.height() - altura), QRect(),
                    Qt::IgnoreAspectRatio);
}

QImage TAcoesDaAnalise::Imagem(qreal densidade) const
{
    const QSize tamanho(FGrafico.width(), FGrafico.height() + AlturaDoTitulo(FGrafico.width()));
    QImage imagem(tamanho * densidade, QImage::Format_ARGB32_Premultiplied);
    // With the pixel ratio set, the painter's coordinates stay in logical units while the image
    // holds twice the pixels.
    imagem.setDevicePixelRatio(densidade);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    Desenha(pintor, tamanho);
    return imagem;
}

void TAcoesDaAnalise::Salva(const QString& arquivo, TFormato formato) const
{
    bool salvo = false;
    if (formato == TFormato::Svg) {
        // The SVG has the logical size and a matching view box, so one unit is one widget pixel.
        const QSize tamanho(FGrafico.width(), FGrafico.height() + AlturaDoTitulo(FGrafico.width()));
        QSvgGenerator svg;
        svg.setFileName(arquivo);
        svg.setSize(tamanho);
        svg.setViewBox(QRect(QPoint(0, 0), tamanho));
        svg.setTitle("Quelvoran");
        svg.setDescription(FTitulo());
        QPainter pintor;
        // begin fails when the file cannot be opened, and end can fail on writing; either failure
        // reaches the throw below.
        salvo = pintor.begin(&svg);
        if (salvo) {
            Desenha(pintor, tamanho);
            salvo = pintor.end();
        }
    } else {
        // QImage::save returns false when the PNG cannot be written.
        salvo = Imagem(DensidadeDaImagem).save(arquivo, "PNG");
    }
    if (!salvo)
        throw Exception("Análise: Não foi possível gravar o arquivo " + arquivo.toStdString());
}

std::pair<QString, TAcoesDaAnalise::TFormato> TAcoesDaAnalise::ArquivoDoFiltro(const QString& arquivo,
                                                                              const QString& filtro)
{
    // Any filter other than FiltroSvg counts as PNG. With the SVG filter, "grafico.SVG" is kept as
    // it is, while "grafico" and "grafico.png" become "grafico.svg" and "grafico.png.svg".
    const TFormato formato = filtro == FiltroSvg ? TFormato::Svg : TFormato::Png;
    const QString extensao = formato == TFormato::Svg ? "svg" : "png";
    if (QFileInfo(arquivo).suffix().compare(extensao, Qt::CaseInsensitive) == 0)
        return {arquivo, formato};
    return {arquivo + "." + extensao, formato};
}

void TAcoesDaAnalise::SalvarGraficoClick()
{
    // The dialog adds the chosen filter's extension itself, so it is also
    // the dialog that asks before replacing a file of that name.
    QFileDialog dialogo(this, "Salvar gráfico");
    dialogo.setObjectName("DialogoSalvar");
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilters({FiltroPng, FiltroSvg});
    dialogo.setDefaultSuffix("png");
    // The default suffix follows the filter the user picks, so a name typed without an extension
    // gets the matching one.
    connect(&dialogo, &QFileDialog::filterSelected, &dialogo,
            [&dialogo](const QString& filtro) { dialogo.setDefaultSuffix(filtro == FiltroSvg ? "svg" : "png"); });
    // Returns without saving on cancel or when no file was chosen.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    const auto [nome, formato] = ArquivoDoFiltro(dialogo.selectedFiles().front(), dialogo.selectedNameFilter());
    // A failed write throws out of here to the Protegido wrapper set up in the constructor.
    Salva(nome, formato);
}
