// The program entry: title, icon, the main window shown maximised, the event loop.
#include "Application.h"
#include "Resources.h"
#include "Unit1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Application::SetTitle(QStringLiteral("Ombrix"));
    RegisterResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));

    TForm1 window(QApplication::arguments().mid(1));
    if (Application::HaltRequested())
        return 1;
    window.showMaximized();
    return QApplication::exec();
}
