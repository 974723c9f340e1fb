#include "Unit1.h"

#include "FormDesign.h"
#include "InputLines.h"
#include "Platform.h"
#include "SolveRun.h"
#include "TextPane.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "MS Sans Serif" at 8 points, whose em is 11 pixels at 96 pixels per inch.
// Linux has no such font; the style hint then picks the system's sans serif.
QFont FormFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QString Name(const ControlDesign& design) { return FromUtf8(design.name); }

QLabel* MakeLabel(QWidget* parent, const ControlDesign& design)
{
    auto* label = new QLabel(FromUtf8(design.text), parent);
    label->setObjectName(Name(design));
    label->move(design.place.topLeft());
    label->adjustSize(); // labels size themselves to their text
    return label;
}

TextPane* MakePane(QWidget* parent, const ControlDesign& design)
{
    auto* pane = new TextPane(parent);
    pane->setObjectName(Name(design));
    pane->setGeometry(design.place);
    pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    pane->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->setTabChangesFocus(true);
    // Qt's default margin of 4 pixels would wrap the sample rows in the 81
    // pixels wide panes; a classic edit box keeps about 1 pixel.
    pane->document()->setDocumentMargin(1);
    return pane;
}

QPushButton* MakeButton(QWidget* parent, const ControlDesign& design)
{
    auto* button = new QPushButton(FromUtf8(design.text), parent);
    button->setObjectName(Name(design));
    button->setGeometry(design.place);
    button->setAutoDefault(false);
    return button;
}

QRadioButton* MakeRadioButton(QWidget* parent, const ControlDesign& design)
{
    auto* button = new QRadioButton(FromUtf8(design.text), parent);
    button->setObjectName(Name(design));
    button->setGeometry(design.place);
    // The fallback font runs wider than "MS Sans Serif", and Qt's indicator is
    // wider than the classic one: grow to show the whole caption, never shrink.
    button->resize(std::max(design.place.width(), button->sizeHint().width()), design.place.height());
    return button;
}

QFrame* MakePanel(QWidget* parent, const ControlDesign& design)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(Name(design));
    panel->setGeometry(design.place);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

// Only the checked button of the group is reached by Tab; the arrow keys move
// within the group, and a click still focuses either.
void KeepCheckedAsTabStop(QRadioButton* button)
{
    const auto update = [button](bool checked) { button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus); };
    update(button->isChecked());
    QObject::connect(button, &QRadioButton::toggled, button, update);
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setFont(FormFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);

    // Created in the design's order; Qt stacks later siblings on top.
    Memo1 = MakePane(this, FormControl("Memo1"));
    // Rows of numbers hold no blank to wrap at, and looking for one first costs
    // Qt minutes on a long pasted line; the input pane wraps anywhere at once.
    Memo1->setWordWrapMode(QTextOption::WrapAnywhere);
    Button1 = MakeButton(this, FormControl("Button1"));
    Memo2 = MakePane(this, FormControl("Memo2"));
    Memo3 = MakePane(this, FormControl("Memo3"));
    Memo4 = MakePane(this, FormControl("Memo4"));
    Memo5 = MakePane(this, FormControl("Memo5"));
    Button2 = MakeButton(this, FormControl("Button2"));
    Panel1 = MakePanel(this, FormControl("Panel1"));
    RadioButton1 = MakeRadioButton(Panel1, FormControl("RadioButton1"));
    RadioButton2 = MakeRadioButton(Panel1, FormControl("RadioButton2"));
    Memo6 = MakePane(this, FormControl("Memo6"));
    Label1 = MakeLabel(this, FormControl("Label1"));
    Label2 = MakeLabel(this, FormControl("Label2"));
    Label3 = MakeLabel(this, FormControl("Label3"));
    Label4 = MakeLabel(this, FormControl("Label4"));
    Label5 = MakeLabel(this, FormControl("Label5"));
    Label6 = MakeLabel(this, FormControl("Label6"));
    Label7 = MakeLabel(this, FormControl("Label7"));
    // Each label names its pane for assistive technology; the captions hold
    // no "&", so no accelerator key comes with it.
    Label1->setBuddy(Memo1);
    Label2->setBuddy(Memo1);
    Label3->setBuddy(Memo2);
    Label4->setBuddy(Memo3);
    Label5->setBuddy(Memo4);
    Label6->setBuddy(Memo6);
    Label7->setBuddy(Memo5);

    RadioButton2->setChecked(true);
    KeepCheckedAsTabStop(RadioButton1);
    KeepCheckedAsTabStop(RadioButton2);
    Memo1->setPlainText(FromUtf8(FormSampleMatrix));

    setTabOrder(Memo1, Button1);
    setTabOrder(Button1, Memo2);
    setTabOrder(Memo2, Memo3);
    setTabOrder(Memo3, Memo4);
    setTabOrder(Memo4, Memo5);
    setTabOrder(Memo5, Button2);
    setTabOrder(Button2, RadioButton1);
    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, Memo6);
    Memo1->setFocus();

    // Place and client size; the outer size is fitted once the window system
    // reports the frame (FitOuterSize).
    move(FormOuterGeometry.topLeft());
    resize(FormOuterGeometry.size());

    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { inputLinesValid_ = false; });
    connect(Button1, &QPushButton::clicked, this, [this] { DispatchEvent([this] { Button1Click(Button1); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { DispatchEvent([this] { Button2Click(Button2); }); });
}

void TForm1::Button1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    // Read Memo1 afresh for this run, and drop the copy afterwards on every way
    // out: a pasted text may be large.
    struct ReleaseInput {
        TForm1& form;
        ~ReleaseInput()
        {
            form.inputLinesValid_ = false;
            form.inputLines_ = {};
            form.inputText_ = {};
        }
    } release{*this};
    inputLinesValid_ = false;
    RunSolve(*this);
}

void TForm1::Button2Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    close();
}

bool TForm1::MaximumChecked() { return RadioButton1->isChecked(); }

bool TForm1::MinimumChecked() { return RadioButton2->isChecked(); }

const std::vector<std::string_view>& TForm1::InputLines()
{
    if (!inputLinesValid_) {
        // What the user typed, a no-break space as one.
        inputText_ = Memo1->Text().toUtf8();
        inputLines_ = SplitInputLines(std::string_view(inputText_.constData(), static_cast<std::size_t>(inputText_.size())));
        inputLinesValid_ = true;
    }
    return inputLines_;
}

std::size_t TForm1::InputLineCount() { return InputLines().size(); }

std::string_view TForm1::InputLine(std::size_t index)
{
    const std::vector<std::string_view>& lines = InputLines();
    return index < lines.size() ? lines[index] : std::string_view{};
}

TextPane* TForm1::Pane(OutputPane pane) const
{
    switch (pane) {
    case OutputPane::Memo2: return Memo2;
    case OutputPane::Memo3: return Memo3;
    case OutputPane::Memo4: return Memo4;
    case OutputPane::Memo5: return Memo5;
    case OutputPane::Memo6: return Memo6;
    }
    return Memo6; // not reached: every pane is named above
}

void TForm1::ClearPane(OutputPane pane) { Pane(pane)->setPlainText(QString()); }

void TForm1::AddPaneLine(OutputPane pane, std::string_view text)
{
    QTextDocument* document = Pane(pane)->document();
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    // The text is empty or ends with a line break exactly when its last block is
    // empty. Otherwise the user left a line open there, and the new line must
    // not run on from it.
    // A plain character format: the line breaks inserted here are line breaks,
    // whatever the user typed last (see TextPane).
    const QString line = FromUtf8(text);
    if (document->lastBlock().text().isEmpty()) {
        cursor.insertText(line + u'\n', QTextCharFormat());
    } else {
        cursor.insertText(u'\n' + line, QTextCharFormat());
    }
}

void TForm1::ShowModalMessage(std::string_view text) { ShowMessage(FromUtf8(text)); }

bool TForm1::event(QEvent* event)
{
    const bool result = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        if (!outerSizeFitted_ && isVisible()) FitOuterSize();
        break;
    default: break;
    }
    return result;
}

void TForm1::FitOuterSize()
{
    // A window manager reports its frame only after it has framed the window,
    // some time after the first show; without one there is no frame at all.
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    if (frame.size() == client.size()) return;
    outerSizeFitted_ = true;
    if (windowState() != Qt::WindowNoState) return;
    resize(FormOuterGeometry.width() - (frame.width() - client.width()),
           FormOuterGeometry.height() - (frame.height() - client.height()));
}
