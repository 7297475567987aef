// A group box drawn as the platform draws it: an etched frame whose top line runs through
// the middle of the caption, so the designed positions of the controls inside lie below it.
#pragma once

#include <QGroupBox>

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
