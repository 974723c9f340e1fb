#pragma once

#include <QWidget>

class QObject;

// A window of the main window's size with the same kinds and number of
// controls (six text boxes, two buttons, two radio buttons on a panel, seven
// labels) and no program behind them: what the toolkit alone costs to start
// and to show. "İşle" (objectName "Button1") shows one message box, as a run
// does first.
class TMinimalWindow : public QWidget {
public:
    explicit TMinimalWindow(QWidget* parent = nullptr);
};
