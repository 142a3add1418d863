#pragma once

#include <QLineEdit>

// An edit that holds a number.
class TCalcEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(double Value READ Value WRITE SetValue)

public:
    explicit TCalcEdit(QWidget *parent = nullptr);

    double Value() const;
    void SetValue(double value);
};
