// atama: the window of the step-by-step assignment solver.

#include "Platform.h"
#include "Unit1.h"

#include <QApplication>
#include <QEvent>

#include <memory>

namespace {

// For start-up benchmarks: ends the program once the main window has painted
// for the first time. The queued quit runs after the whole paint, children
// and flush included.
class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    InitializeApplication(application);

    const auto form = std::make_unique<TForm1>();
    if (qgetenv("ATAMA_QUIT_AFTER_FIRST_PAINT") == "1") {
        form->installEventFilter(new QuitAfterFirstPaint(&application));
    }
    form->show();
    return QApplication::exec();
}
