// TForm1: projects.
#include "Unit1.h"

#include "ui_Unit1.h"

void TForm1::Load_ProjectShow(QObject *) {}
void TForm1::BitBtn11Click(QObject *) {}
void TForm1::BitBtn12Click(QObject *) {}
void TForm1::ListBox1DblClick(QObject *) {}
void TForm1::BitBtn13Click(QObject *) {}
void TForm1::ListBox2DblClick(QObject *) {}
void TForm1::BitBtn18Click(QObject *) {}
