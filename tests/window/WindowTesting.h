#pragma once

// What the window tests and the window benchmarks share: showing a window
// ready for input, and answering the modal boxes of a run as a user does.

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

// Shows the window and waits until it takes keyboard input. An X server
// without a window manager activates no window by itself: asking for it does.
[[nodiscard]] inline bool ShowActive(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// How a user closes a box.
enum class Dismissal { Button, Enter, Escape, CloseBox };

Q_DECLARE_METATYPE(Dismissal)

inline const char* DismissalName(Dismissal dismissal)
{
    switch (dismissal) {
    case Dismissal::Button: return "OK button";
    case Dismissal::Enter: return "Enter";
    case Dismissal::Escape: return "Escape";
    case Dismissal::CloseBox: return "close box";
    }
    return "?";
}

inline constexpr Dismissal AllDismissals[] = {Dismissal::Button, Dismissal::Enter, Dismissal::Escape,
                                              Dismissal::CloseBox};

inline void Dismiss(QMessageBox& box, Dismissal dismissal)
{
    switch (dismissal) {
    case Dismissal::Button: QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); break;
    case Dismissal::Enter: QTest::keyClick(&box, Qt::Key_Return); break;
    case Dismissal::Escape: QTest::keyClick(&box, Qt::Key_Escape); break;
    // What the window system's close box sends: a request to close the window.
    case Dismissal::CloseBox: box.close(); break;
    }
}

struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    Qt::TextFormat format;
};

// Answers each modal box of a run the way the test chose, and records what
// each one showed.
class DialogAnswerer : public QObject {
public:
    // `whileShown` runs while each box is up, before it is dismissed.
    explicit DialogAnswerer(Dismissal dismissal, std::function<void(QMessageBox&)> whileShown = {})
        : dismissal_(dismissal), whileShown_(std::move(whileShown))
    {
        timer_.setInterval(1);
        connect(&timer_, &QTimer::timeout, this, &DialogAnswerer::Poll);
        timer_.start();
    }

    QStringList Texts() const
    {
        QStringList texts;
        for (const ShownBox& box : boxes) texts << box.text;
        return texts;
    }

    QList<ShownBox> boxes;

private:
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A box stays up until its exec() returns; answer each one once.
        if (box == nullptr || box == answered_) return;
        answered_ = box;
        boxes.append({box->windowTitle(), box->text(), box->icon(), box->textFormat()});
        if (whileShown_) whileShown_(*box);
        Dismiss(*box, dismissal_);
    }

    Dismissal dismissal_;
    std::function<void(QMessageBox&)> whileShown_;
    QTimer timer_;
    QPointer<QMessageBox> answered_;
};
