// TForm1: the organizer grid.
#include "Unit1.h"

#include "ui_Unit1.h"

void TForm1::Arrow1Click(QObject *) {}
void TForm1::Arrow2Click(QObject *) {}
void TForm1::Arrow3Click(QObject *) {}
void TForm1::Arrow4Click(QObject *) {}
void TForm1::SpeedButton1Click(QObject *) {}
void TForm1::BitBtn19Click(QObject *) {}
void TForm1::BitBtn22Click(QObject *) {}
