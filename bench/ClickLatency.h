#pragma once

#include <memory>

class QWidget;

// The window whose "İşle" button (objectName "Button1") the harness clicks;
// each click_latency program links its own.
std::unique_ptr<QWidget> CreateWindowUnderTest();
