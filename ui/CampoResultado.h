#pragma once

#include <QLineEdit>

// A read-only field for a result. Entering it with the keyboard leaves its
// text unselected, so the figure reads as it is.
class CampoResultado : public QLineEdit {
public:
    explicit CampoResultado(QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
};
