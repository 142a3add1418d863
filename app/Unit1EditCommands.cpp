// TForm1: the editor commands, font and status bar.
#include "Unit1.h"

#include "ui_Unit1.h"

void TForm1::MenuItem24Click(QObject *) {}
void TForm1::MenuItem29Click(QObject *) {}
void TForm1::MenuItem25Click(QObject *) {}
void TForm1::MenuItem26Click(QObject *) {}
void TForm1::MenuItem27Click(QObject *) {}
void TForm1::MenuItem28Click(QObject *) {}
void TForm1::MenuItem6Click(QObject *) {}
void TForm1::MenuItem7Click(QObject *) {}
void TForm1::MenuItem12Click(QObject *) {}
void TForm1::MenuItem11Click(QObject *) {}
void TForm1::MenuItem13Click(QObject *) {}
void TForm1::MenuItem35Click(QObject *) {}
void TForm1::SynEdit1StatusChange(QObject *) {}
