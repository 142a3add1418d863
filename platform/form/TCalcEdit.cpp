/*
 * Stores its number only as the edit's text, converting on each access.
 */
#include "TCalcEdit.h"

#include <QDoubleValidator>

TCalcEdit::TCalcEdit(QWidget *parent) : QLineEdit(parent)
{
    auto *numbers = new QDoubleValidator(this);
    numbers->setLocale(QLocale::c());
    setValidator(numbers);
    SetValue(0);
}

double TCalcEdit::Value() const { return text().toDouble(); }

void TCalcEdit::SetValue(double value) { setText(QString::number(value)); }
