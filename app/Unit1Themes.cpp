// TForm1: themes, full-screen mode and navigation.
#include "Unit1.h"

#include "ui_Unit1.h"

void TForm1::RadioButton1Change(QObject *) {}
void TForm1::RadioButton2Change(QObject *) {}
void TForm1::RadioButton3Change(QObject *) {}
void TForm1::BitBtn24Click(QObject *) {}
void TForm1::MenuItem19Click(QObject *) {}
void TForm1::BitBtn10Click(QObject *) {}
void TForm1::BitBtn8Click(QObject *) {}
void TForm1::BitBtn9Click(QObject *) {}
void TForm1::MenuItem10Click(QObject *) {}
void TForm1::BitBtn21Click(QObject *) {}
