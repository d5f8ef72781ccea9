#pragma once

#include "Consulta.h"

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TAnuncio;
class TModeloDaTabela;

// The analysis window's table of values: the range the user sets (De and
// Até on a discrete page; Início, Passo and Linhas on a continuous one),
// the rows of the true values with those inside the shaded region tinted,
// and the table copied as tab-separated text or saved as CSV.
class TPainelTabela : public QWidget {
    Q_OBJECT

public:
    explicit TPainelTabela(QWidget* pai);

    // The distribution to list (none: no rows), named by its page and
    // parameters, listed now or when the table is next shown. Another one
    // starts from its default range; the same one again keeps the range
    // typed.
    void PoeDistribuicao(std::shared_ptr<const TVerdadeira> verdadeira, const QString& identidade);
    void PoeRegiao(const std::vector<TFaixa>& regiao, const QString& descricao);
    void PoeAlgarismos(int algarismos);

    // The selected block, or the whole table when nothing is selected,
    // tab-separated under its header line. A block too long raises its
    // message.
    QString TextoParaCopiar() const;
    // The whole table as CSV in the regional format; raises when it is too
    // long or the file cannot be written, leaving any file there as it was.
    void Salva(const QString& arquivo) const;

    const TModeloDaTabela& Modelo() const { return *FModelo; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    // The distribution last given: the range typed kept for the one shown
    // before, its default range for another.
    void Mostra();
    // The distribution's default range, written in the fields.
    void UsaPadrao();
    // The table of the range in the fields, or the message that refuses it.
    void AplicaFaixa();
    void MostraMensagem(const QString& mensagem);
    void AjustaColunas();
    void SalvarTabelaClick();

    QLabel* LDe = nullptr;
    QLineEdit* EDe = nullptr;
    QLabel* LAte = nullptr;
    QLineEdit* EAte = nullptr;
    QLabel* LInicio = nullptr;
    QLineEdit* EInicio = nullptr;
    QLabel* LPasso = nullptr;
    QLineEdit* EPasso = nullptr;
    QLabel* LLinhas = nullptr;
    QLineEdit* ELinhas = nullptr;
    QPushButton* BBPadrao = nullptr;
    QTableView* TVTabela = nullptr;
    QLabel* LMensagemDaTabela = nullptr;
    QPushButton* BBCopiarTabela = nullptr;
    QPushButton* BBSalvarTabela = nullptr;
    TAnuncio* FAnuncio = nullptr;
    TModeloDaTabela* FModelo = nullptr;

    std::shared_ptr<const TVerdadeira> FVerdadeira;
    QString FIdentidade;
    QString FIdentidadeMostrada;
    bool FPendente = false;
};
