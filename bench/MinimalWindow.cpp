#include "MinimalWindow.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

struct LabelPlace {
    const char* name;
    const char* text;
    int left, top, width, height;
};

struct MemoPlace {
    const char* name;
    int left, top, width, height;
};

constexpr LabelPlace Labels[] = {
    {"Label1", "Makinalar", 56, 72, 46, 13},      {"Label2", "İşler", 16, 112, 19, 13},
    {"Label3", "Yatay İşlemler", 144, 72, 65, 13}, {"Label4", "Düşey İşlemler", 240, 72, 68, 13},
    {"Label5", "Çözüm", 352, 72, 32, 13},          {"Label6", "Matrisi Düzenle", 432, 72, 72, 13},
    {"Label7", "Sonuçlar", 256, 176, 42, 13},
};

constexpr MemoPlace Memos[] = {
    {"Memo1", 40, 88, 81, 73},  {"Memo2", 136, 88, 81, 73},  {"Memo3", 232, 88, 81, 73},
    {"Memo4", 328, 88, 81, 73}, {"Memo5", 152, 200, 257, 89}, {"Memo6", 424, 88, 81, 73},
};

class FirstPaintQuitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            // Queued, so that the paint itself finishes first.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool quitting_ = false;
};

} // namespace

TMinimalWindow::TMinimalWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form1");
    setWindowTitle("Form1");
    move(227, 151);
    resize(600, 338);

    for (const MemoPlace& place : Memos) {
        auto* memo = new QPlainTextEdit(this);
        memo->setObjectName(place.name);
        memo->setGeometry(place.left, place.top, place.width, place.height);
    }
    findChild<QPlainTextEdit*>("Memo1")->setPlainText("10;14;15;13;\n12;13;16;12;\n8;12;12;11;\n13;16;18;13;\n");

    for (const LabelPlace& place : Labels) {
        auto* label = new QLabel(QString::fromUtf8(place.text), this);
        label->setObjectName(place.name);
        label->setGeometry(place.left, place.top, place.width, place.height);
    }

    auto* process = new QPushButton(QString::fromUtf8("İşle"), this);
    process->setObjectName("Button1");
    process->setGeometry(112, 16, 65, 33);
    connect(process, &QPushButton::clicked, this, [this] {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), "minimum", QMessageBox::Ok, this);
        box.exec();
    });

    auto* end = new QPushButton(QString::fromUtf8("Sonlandır"), this);
    end->setObjectName("Button2");
    end->setGeometry(184, 16, 57, 33);
    connect(end, &QPushButton::clicked, this, &QWidget::close);

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameShape(QFrame::Panel);
    panel->setGeometry(312, 8, 97, 57);
    auto* maximum = new QRadioButton("Maximum", panel);
    maximum->setObjectName("RadioButton1");
    maximum->setGeometry(8, 8, 65, 17);
    auto* minimum = new QRadioButton("Minimum", panel);
    minimum->setObjectName("RadioButton2");
    minimum->setGeometry(8, 32, 65, 17);
    minimum->setChecked(true);

    findChild<QPlainTextEdit*>("Memo1")->setFocus();
}

void QuitAfterFirstPaint(QWidget& window)
{
    window.installEventFilter(new FirstPaintQuitter(&window));
}
