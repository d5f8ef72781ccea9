#pragma once

#include "TabelaDeValores.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

// The table of values as a view reads it: each row computed when the view
// first asks for one of its cells, and kept only while few rows are kept,
// so a range of millions of values scrolls as fast as a short one. The rows
// inside the shaded region are tinted, set in bold and said so to screen
// readers.
class TModeloDaTabela : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TModeloDaTabela(QObject* pai);

    // The table of a distribution over a range, which keeps the
    // distribution for as long as it shows it; or none (no rows).
    void PoeTabela(std::shared_ptr<const TVerdadeira> verdadeira, const TFaixaDaTabela& faixa);
    void Limpa();
    // The shaded region and its text ("P(X ≤ 7) = 0,7722717974").
    void PoeRegiao(const std::vector<TFaixa>& regiao, const QString& descricao);
    void PoeAlgarismos(int algarismos);

    const std::optional<TTabelaDeValores>& Tabela() const { return FTabela; }
    int Algarismos() const { return FAlgarismos; }
    bool NaRegiao(int linha) const;
    // The rows computed since the table was set.
    std::int64_t LinhasCalculadas() const { return FCalculadas; }

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
    const TLinhaDaTabela& Linha(int linha) const;
    // Why the cell's value could not be computed; empty when it was.
    QString Falha(const QModelIndex& indice) const;
    // Every cell shown anew, without computing any row again.
    void Repinta();

    std::shared_ptr<const TVerdadeira> FVerdadeira;
    std::optional<TTabelaDeValores> FTabela;
    std::vector<TFaixa> FRegiao;
    QString FDescricaoDaRegiao;
    int FAlgarismos = 10;
    mutable std::unordered_map<int, TLinhaDaTabela> FLinhas;
    mutable std::int64_t FCalculadas = 0;
};
