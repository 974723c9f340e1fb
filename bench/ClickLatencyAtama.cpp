#include "ClickLatency.h"
#include "Platform.h"
#include "Unit1.h"

#include <QApplication>

// Made as the program's entry point makes it, so that its messages look and
// cost the same.
std::unique_ptr<QWidget> CreateWindowUnderTest()
{
    InitializeApplication(*qApp);
    auto form = std::make_unique<TForm1>();
    return form;
}
