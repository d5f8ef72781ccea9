#pragma once

#include <QWidget>

#include <vector>

// A page control whose tabs wrap onto as many rows as they need, so that
// every tab is visible at once. Each tab owns a page (an empty tab sheet
// named after it) shown beneath the tab rows while its tab is active.
class PageControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)

public:
    explicit PageControl(QWidget* parent = nullptr);

    // Adds a tab with its page; the page's objectName is `name`.
    QWidget* addPage(const QString& name, const QString& caption);

    int count() const { return static_cast<int>(FAbas.size()); }
    int currentIndex() const { return FAtual; }
    QWidget* currentPage() const;
    QString caption(int index) const;
    // Where tab `index` is drawn, in this control's coordinates.
    QRect tabRect(int index) const;

public slots:
    void setCurrentIndex(int index);

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Aba {
        QString Legenda;
        QWidget* Pagina;
        QRect Retangulo;
    };

    void DispoeAbas();
    QRect AreaDasPaginas() const;

    std::vector<Aba> FAbas;
    int FAtual = -1;
    int FAlturaDasAbas = 0;
};
