#pragma once

// Drives the program as a user does: started as main() starts it, text typed
// key by key, buttons and tabs clicked with the mouse, message boxes read and
// dismissed with their OK button.

#include "Inicio.h"
#include "PageControl.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// What the tests may see of the window's private state.
struct InspecaoDaJanela {
    static bool TemDistribuicao(const TFormPrincipal& janela) { return janela.FDistribuicao != nullptr; }
    static std::array<Real, 6> Memoria(const TFormPrincipal& janela, int pagina)
    {
        return janela.FMemoria[static_cast<std::size_t>(pagina)];
    }
};

struct Caixa {
    QString Texto;
    QString Titulo;
    QMessageBox::Icon Icone;
    qsizetype Botoes;
};

class Janela : public testing::Test {
protected:
    void SetUp() override
    {
        FJanela = IniciaPrograma();
        FJanela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FJanela.get()));
    }

    void TearDown() override { FJanela.reset(); }

    template <class T = QWidget>
    T* Controle(const char* nome) const
    {
        T* controle = FJanela->findChild<T*>(nome);
        EXPECT_NE(controle, nullptr) << nome;
        return controle;
    }

    QLineEdit* Campo(const char* nome) const { return Controle<QLineEdit>(nome); }
    QString Texto(const char* nome) const { return Campo(nome)->text(); }
    // The window's focus widget: the one that has, or gets back, the keyboard.
    QWidget* Foco() const { return FJanela->focusWidget(); }

    // Replaces the field's text by typing, as the user does after Ctrl+A.
    void Digita(const char* nome, const QString& texto)
    {
        QLineEdit* campo = Campo(nome);
        QTest::mouseClick(campo, Qt::LeftButton);
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(campo, Qt::Key_Delete);
        QTest::keyClicks(campo, texto);
    }

    // Runs the action and returns the message boxes it showed, each closed
    // with a click on its OK button.
    std::vector<Caixa> Caixas(const std::function<void()>& acao)
    {
        std::vector<Caixa> caixas;
        QTimer vigia;
        vigia.setInterval(0);
        QObject::connect(&vigia, &QTimer::timeout, [&caixas] {
            if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                caixas.push_back({caixa->text(), caixa->windowTitle(), caixa->icon(), caixa->buttons().size()});
                QTest::mouseClick(caixa->button(QMessageBox::Ok), Qt::LeftButton);
            }
        });
        vigia.start();
        acao();
        vigia.stop();
        return caixas;
    }

    std::vector<Caixa> Clica(const char* botao)
    {
        return Caixas([&] { QTest::mouseClick(Controle<QPushButton>(botao), Qt::LeftButton); });
    }

    // The one message the click showed, or an empty text when it showed none.
    QString Mensagem(const char* botao)
    {
        const auto caixas = Clica(botao);
        EXPECT_LE(caixas.size(), 1U);
        return caixas.empty() ? QString() : caixas.front().Texto;
    }

    void EscolhePagina(int indice)
    {
        auto* paginas = Controle<PageControl>("PCDistro");
        const auto caixas = Caixas([&] { QTest::mouseClick(paginas, Qt::LeftButton, {}, paginas->tabRect(indice).center()); });
        EXPECT_TRUE(caixas.empty());
        ASSERT_EQ(paginas->currentIndex(), indice);
    }

    // Types x and the parameters (those given) and presses Calcular; returns
    // the message shown, if any.
    QString Calcula(const QString& x, const std::vector<QString>& parametros)
    {
        Digita("EX", x);
        const char* campos[] = {"EPar1", "EPar2", "EPar3"};
        for (std::size_t k = 0; k < parametros.size(); ++k)
            Digita(campos[k], parametros[k]);
        return Mensagem("BBCalcular");
    }

    std::unique_ptr<TFormPrincipal> FJanela;
};
