#pragma once

// The analysis window driven as a user drives it: opened with F2 from the
// main window, its fields typed, its buttons clicked, its results read.

#include "Analise.h"
#include "GraficoAnalise.h"
#include "Paginas.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>

class JanelaDeAnalise : public Janela {
protected:
    void SetUp() override
    {
        QSettings("Quelvoran", "Quelvoran").remove("Analise");
        Janela::SetUp();
    }

    TFormAnalise* AbreAnalise()
    {
        FJanela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(FJanela.get()));
        QTest::keyClick(FJanela.get(), Qt::Key_F2);
        auto* analise = FJanela->findChild<TFormAnalise*>("FormAnalise");
        EXPECT_NE(analise, nullptr);
        return analise;
    }

    // The page chosen, its values typed and Calcular pressed, then the
    // analysis window opened on it.
    TFormAnalise* AnalisaPagina(IndiceDaPagina pagina, const QString& x, const std::vector<QString>& parametros)
    {
        if (pagina != Exponencial)
            EscolhePagina(pagina);
        EXPECT_EQ(Calcula(x, parametros), "");
        return AbreAnalise();
    }

    // The chart follows the numbers once its points are ready; what is read
    // of it (and its note) is read after that.
    void EsperaGrafico() const
    {
        const auto* analise = Controle<TFormAnalise>("FormAnalise");
        EXPECT_TRUE(QTest::qWaitFor([analise] { return analise->GraficoEmDia(); }));
    }

    QString Rotulo(const char* nome) const
    {
        EsperaGrafico();
        return Controle<QLabel>(nome)->text();
    }

    void EscolheTipo(TTipoProbabilidade tipo)
    {
        Controle<QTabWidget>("TCConsulta")->setCurrentIndex(0);
        Controle<QComboBox>("CBTipo")->setCurrentIndex(static_cast<int>(tipo));
    }

    void EscolheLado(const char* botao)
    {
        Controle<QTabWidget>("TCConsulta")->setCurrentIndex(1);
        QTest::mouseClick(Controle<QRadioButton>(botao), Qt::LeftButton);
    }

    const TPontosDoGrafico& Grafico() const
    {
        EsperaGrafico();
        return Controle<TGraficoAnalise>("CHGrafico")->Pontos();
    }
};
