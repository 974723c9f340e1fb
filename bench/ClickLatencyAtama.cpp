#include "ClickLatency.h"
#include "Unit1.h"

std::unique_ptr<QWidget> CreateWindowUnderTest()
{
    return std::make_unique<TForm1>();
}
