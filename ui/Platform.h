#pragma once

// The small platform layer the window relies on: the application title, the
// program's icon, the modal message, and the default display of an error that
// leaves an event handler. TForm1 knows nothing of how these are built.

#include <QString>

#include <functional>

class QIcon;
class QApplication;
class QWidget;

// The title for a program file: its name without the folder, cut before the
// first ".", the first letter in upper case and every letter after it in lower
// case ("/usr/bin/atama" gives "Atama", "SOLVER.EXE" gives "Solver").
QString ApplicationTitleFor(const QString& programFile);

// The title of the running program; it captions every message and error box.
QString ApplicationTitle();

// MAINICON: the icon of the caption bar and the taskbar.
QIcon MainIcon();

// Sets up what the platform owes the program before the first window: the
// icon, the desktop entry that the taskbar matches the window to, and Qt's own
// texts in the user's language.
void InitializeApplication(QApplication& application);

// A modal message with the application title as caption, the text and one
// "OK" button (in every language) that is both default and cancel. Every window of the program
// takes no input until the user dismisses it.
void ShowMessage(const QString& text);

// The error box: like ShowMessage, with the error icon, and its button in the
// user's language.
void ShowErrorBox(const QString& text);

// Runs an event handler. An error that leaves it goes no further than here:
// its message is shown in the error box ("." appended by the rule of
// ErrorDisplayText), and the event loop goes on.
void DispatchEvent(const std::function<void()>& handler);

// For start-up benchmarks: ends the application once `window` has painted for
// the first time, after the whole paint (children and flush included).
void QuitAfterFirstPaint(QWidget& window);
