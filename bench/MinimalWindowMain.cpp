// minimal_window: shows TMinimalWindow and quits after its first paint, the
// floor of the main window's start-up. With --application-only it creates the
// application object and ends, the floor below that.

#include "MinimalWindow.h"
#include "Platform.h"

#include <QApplication>

#include <string_view>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc > 1 && std::string_view(argv[1]) == "--application-only") return 0;
    TMinimalWindow window;
    QuitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}
