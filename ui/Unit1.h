#pragma once

#include "SolveView.h"

#include <QByteArray>
#include <QWidget>

#include <string_view>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class TextPane;

// The main window: the input pane, the mode choice, the five output panes and
// the two buttons, at the places of the window's design. It is the
// SolveView of every solve run.
class TForm1 : public QWidget, public SolveView {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // Runs one solve run on this window. A conversion error passes out
    // unchanged, to the platform's error box.
    void Button1Click(QObject* Sender);
    // Closes the window, which ends the program.
    void Button2Click(QObject* Sender);

    bool MaximumChecked() override;
    bool MinimumChecked() override;
    // Logical lines of Memo1, not the lines the pane shows: a row that wraps on
    // screen is still one row.
    std::size_t InputLineCount() override;
    std::string_view InputLine(std::size_t index) override;
    void ClearPane(OutputPane pane) override;
    void AddPaneLine(OutputPane pane, std::string_view text) override;
    void ShowModalMessage(std::string_view text) override;

    TextPane* Memo1;
    QPushButton* Button1;
    TextPane* Memo2;
    TextPane* Memo3;
    TextPane* Memo4;
    TextPane* Memo5;
    QPushButton* Button2;
    QFrame* Panel1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    TextPane* Memo6;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;

protected:
    bool event(QEvent* event) override;

private:
    TextPane* Pane(OutputPane pane) const;
    const std::vector<std::string_view>& InputLines();
    void FitOuterSize();

    // Memo1's text as UTF-8 and its lines, split once per run: the solver asks
    // for every line, and a pasted text may hold a million of them.
    QByteArray inputText_;
    std::vector<std::string_view> inputLines_;
    bool inputLinesValid_ = false;
    bool outerSizeFitted_ = false;
};
