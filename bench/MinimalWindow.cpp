/*
 * Builds a window of plain toolkit widgets from the FormControls table. The constructor passes
 * each entry to MakeControl, names the result, and later finds by name the few controls that need
 * content or a handler.
 */
#include "MinimalWindow.h"

#include "FormDesign.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QString FromUtf8(std::string_view text)
{
    // The size is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The toolkit's plain control of the kind, with its caption.
QWidget* MakeControl(const ControlDesign& design, QWidget* parent)
{
    const QString text = FromUtf8(design.text);
    switch (design.kind) {
    case ControlKind::Pane: return new QPlainTextEdit(parent);
    case ControlKind::Button: return new QPushButton(text, parent);
    case ControlKind::Panel: {
        auto* panel = new QFrame(parent);
        panel->setFrameShape(QFrame::Panel);
        return panel;
    }
    case ControlKind::RadioButton: return new QRadioButton(text, parent);
    case ControlKind::Label: return new QLabel(text, parent);
    }
    // Reached only by a kind without a case above; the constructor needs a real control, so a new
    // kind needs its own case.
    return nullptr;
}

} // namespace

TMinimalWindow::TMinimalWindow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("Form1");
    setWindowTitle("Form1");
    move(FormOuterGeometry.topLeft());
    resize(FormOuterGeometry.size());

    for (const ControlDesign& design : FormControls) {
        // Finds only controls already created and named, so a panel must precede its children in
        // FormControls. Otherwise the child would get a null parent and become a separate window.
        QWidget* parentWidget = design.parent == "Form1" ? this : findChild<QWidget*>(FromUtf8(design.parent));
        QWidget* control = MakeControl(design, parentWidget);
        control->setObjectName(FromUtf8(design.name));
        control->setGeometry(design.place);
    }
    auto* memo1 = findChild<QPlainTextEdit*>("Memo1");
    memo1->setPlainText(FromUtf8(FormSampleMatrix));
    findChild<QRadioButton*>("RadioButton2")->setChecked(true);
    connect(findChild<QPushButton*>("Button1"), &QPushButton::clicked, this, [this] {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), "minimum", QMessageBox::Ok, this);
        // Runs a nested event loop, so the click returns only once the box is closed.
        box.exec();
    });
    connect(findChild<QPushButton*>("Button2"), &QPushButton::clicked, this, &QWidget::close);
    memo1->setFocus();
}

