/*
 * Serves the table of values to a Qt view. PoeTabela and Limpa reset the model; PoeRegiao and
 * PoeAlgarismos only repaint it. Linha computes a row through TTabelaDeValores the first time it
 * is asked for and keeps it in FLinhas by row number, clearing the whole cache when it is full.
 * FCalculadas counts the rows computed. Whether a row is in the region is asked of the table with
 * the row number and the region alone.
 */
#include "ModeloDaTabela.h"

#include "GraficoAnalise.h"
#include "TextoDaTabela.h"

#include <QBrush>
#include <QFont>

#include <algorithm>

namespace {

// More rows than any screen shows at once, and few enough to keep.
constexpr std::size_t LinhasGuardadas = 1024;

QColor CorDaRegiao()
{
    // The same colour as the chart's shading, with alpha 80 of 255, so the cell tint is lighter.
    QColor cor = TGraficoAnalise::CorDaSombra;
    cor.setAlpha(80);
    return cor;
}

} // namespace

TModeloDaTabela::TModeloDaTabela(QObject* pai) : QAbstractTableModel(pai)
{
    setObjectName("ModeloDaTabela");
}

void TModeloDaTabela::PoeTabela(std::shared_ptr<const TVerdadeira> verdadeira, const TFaixaDaTabela& faixa)
{
    beginResetModel();
    // The table is built from the distribution before the pointer is moved into FVerdadeira; once
    // moved, verdadeira is empty.
    FTabela.emplace(*verdadeira, faixa);
    FVerdadeira = std::move(verdadeira);
    // Cached rows belong to the old table, and the count restarts, as LinhasCalculadas promises.
    FLinhas.clear();
    FCalculadas = 0;
    endResetModel();
}

void TModeloDaTabela::Limpa()
{
    beginResetModel();
    FTabela.reset();
    FVerdadeira.reset();
    FLinhas.clear();
    FCalculadas = 0;
    endResetModel();
}

void TModeloDaTabela::PoeRegiao(const std::vector<TFaixa>& regiao, const QString& descricao)
{
    // A region with the same text and the same Inicio and Fim in every band, in the same order,
    // leaves the model untouched.
    const bool mesma = descricao == FDescricaoDaRegiao && regiao.size() == FRegiao.size() &&
                       std::equal(regiao.begin(), regiao.end(), FRegiao.begin(), [](const TFaixa& a, const TFaixa& b) {
                           return a.Inicio == b.Inicio && a.Fim == b.Fim;
                       });
    if (mesma)
        return;
    FRegiao = regiao;
    FDescricaoDaRegiao = descricao;
    Repinta();
}

void TModeloDaTabela::PoeAlgarismos(int algarismos)
{
    if (algarismos == FAlgarismos)
        return;
    FAlgarismos = algarismos;
    Repinta();
}

void TModeloDaTabela::Repinta()
{
    // Without a table rowCount is 0, and index(-1, …) would be invalid.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColunasDaTabela - 1));
}

bool TModeloDaTabela::NaRegiao(int linha) const
{
    return FTabela && FTabela->NaRegiao(linha, FRegiao);
}

int TModeloDaTabela::rowCount(const QModelIndex& pai) const
{
    // Only the invalid root index has rows; a table model has no child rows.
    return FTabela && !pai.isValid() ? static_cast<int>(FTabela->Linhas()) : 0;
}

int TModeloDaTabela::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : ColunasDaTabela;
}

const TLinhaDaTabela& TModeloDaTabela::Linha(int linha) const
{
    const auto guardada = FLinhas.find(linha);
    if (guardada != FLinhas.end())
        return guardada->second;
    // The cache is emptied whole, not row by row: after 1024 distinct rows, the 1025th clears them
    // all and starts again.
    if (FLinhas.size() >= LinhasGuardadas)
        FLinhas.clear();
    ++FCalculadas;
    // For example, a view repainting row 5000 twice computes it once and then finds it in the
    // cache.
    return FLinhas.emplace(linha, FTabela->Linha(linha)).first->second;
}

QVariant TModeloDaTabela::data(const QModelIndex& indice, int papel) const
{
    if (!FTabela || !indice.isValid() || indice.row() >= rowCount())
        return {};
    const int coluna = indice.column();
    switch (papel) {
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    // The region needs the row's point alone, never its values.
    case Qt::BackgroundRole:
        return NaRegiao(indice.row()) ? QVariant(QBrush(CorDaRegiao())) : QVariant();
    case Qt::FontRole: {
        if (!NaRegiao(indice.row()))
            return {};
        QFont negrito;
        negrito.setBold(true);
        return negrito;
    }
    case Qt::DisplayRole:
        return QString::fromStdString(
            TextoDaCelula(Linha(indice.row()), coluna, FTabela->Verdadeira().Discreta(), FAlgarismos));
    case Qt::ToolTipRole: {
        // Falha is empty for column 0 and for computed values, and removeAll drops it; with
        // nothing left, the cell has no tooltip.
        QStringList partes{Falha(indice)};
        if (NaRegiao(indice.row()))
            partes.append("Na região sombreada: " + FDescricaoDaRegiao);
        partes.removeAll(QString());
        return partes.isEmpty() ? QVariant() : QVariant(partes.join('\n'));
    }
    // What a screen reader says of the cell: its text, why it has none, and
    // whether the row is in the region, which it cannot see by the colour.
    case Qt::AccessibleTextRole: {
        // The display text comes from this same method, so the spoken text and the shown text are
        // always the same.
        QStringList partes{data(indice, Qt::DisplayRole).toString(), Falha(indice)};
        if (NaRegiao(indice.row()))
            partes.append("na região sombreada");
        partes.removeAll(QString());
        return partes.join(", ");
    }
    default:
        return {};
    }
}

QString TModeloDaTabela::Falha(const QModelIndex& indice) const
{
    if (indice.column() == 0)
        return {};
    // Column 0 holds the row's point, so column c reads Valores[c − 1].
    return QString::fromStdString(Linha(indice.row()).Valores[static_cast<std::size_t>(indice.column() - 1)].Falha);
}

QVariant TModeloDaTabela::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    // Vertical headers and other roles fall to the base class, which numbers the rows.
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole || secao < 0 || secao >= ColunasDaTabela)
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    // With no table set, the titles are those for a continuous distribution.
    const bool discreta = FTabela && FTabela->Verdadeira().Discreta();
    return QString::fromStdString(TitulosDaTabela(discreta)[static_cast<std::size_t>(secao)]);
}
