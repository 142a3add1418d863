// TForm1: search and replace.
#include "Unit1.h"

#include "ui_Unit1.h"

void TForm1::BitBtn20Click(QObject *) {}
void TForm1::nextClick(QObject *) {}
void TForm1::previousClick(QObject *) {}
void TForm1::BitBtn23Click(QObject *) {}
