/*
 * Gives the click harness a TMinimalWindow, made without calling InitializeApplication first.
 */
#include "ClickLatency.h"
#include "MinimalWindow.h"

std::unique_ptr<QWidget> CreateWindowUnderTest()
{
    return std::make_unique<TMinimalWindow>();
}
