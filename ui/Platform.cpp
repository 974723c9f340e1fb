#include "Platform.h"

#include "DisplayText.h"
#include "IntegerText.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTranslator>

#include <exception>
#include <string_view>

namespace {

constexpr auto DesktopFileName = "io.github.atama.atama";

constexpr int MinimumBoxWidth = 200;

// buttonText: the OK button's caption; empty for Qt's own, in the user's language.
void ShowModalBox(QMessageBox::Icon icon, const QString& text, const QString& buttonText)
{
    // Owned by the active window, so that the window manager keeps the box above
    // it and hands the focus back to it afterwards. As an application-modal
    // dialog it keeps every window of the program from input while it is up.
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    // What the user typed must show as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    if (!buttonText.isEmpty()) box.button(QMessageBox::Ok)->setText(buttonText);
    box.setWindowModality(Qt::ApplicationModal);
    // A one-word message would make a box too narrow for its caption; a row
    // below everything keeps it at a width where the title shows.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(MinimumBoxWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    box.exec();
}

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The error's display text; a long quoted cell shows only its two ends, so
// that the box stays narrow enough for the whole sentence to show.
QString ErrorBoxText(std::string_view message)
{
    return FromUtf8(ShortenQuoted(ErrorDisplayText(message)));
}

} // namespace

QString ApplicationTitleFor(const QString& programFile)
{
    const QString name = QFileInfo(programFile).fileName();
    const QString stem = name.left(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    return stem.left(1).toUpper() + stem.mid(1).toLower();
}

QString ApplicationTitle()
{
    static const QString title = ApplicationTitleFor(QCoreApplication::applicationFilePath());
    return title;
}

QIcon MainIcon()
{
    return QIcon(QStringLiteral(":/atama/icons/io.github.atama.atama.png"));
}

void InitializeApplication(QApplication& application)
{
    application.setWindowIcon(MainIcon());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopFileName));
    // Qt's own texts (a pane's context menu, the error box's button) in the
    // user's language, from Qt's translations where they are installed.
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
}

// The run's message keeps its "OK" in every language; the error box is the
// system's, whose button follows the user's language.
void ShowMessage(const QString& text) { ShowModalBox(QMessageBox::NoIcon, text, QStringLiteral("OK")); }

void ShowErrorBox(const QString& text) { ShowModalBox(QMessageBox::Critical, text, QString()); }

void DispatchEvent(const std::function<void()>& handler)
{
    // Qt's event loop must never see an exception: it cannot pass through it.
    try {
        handler();
    } catch (const EConvertError& error) {
        ShowErrorBox(ErrorBoxText(error.Message()));
    } catch (const std::exception& error) {
        ShowErrorBox(ErrorBoxText(error.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Beklenmeyen bir hata oluştu."));
    }
}

namespace {

class FirstPaintQuitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so that the paint itself finishes first.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void QuitAfterFirstPaint(QWidget& window) { window.installEventFilter(new FirstPaintQuitter(&window)); }
