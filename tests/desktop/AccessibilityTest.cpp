// What a screen reader learns of the window through Qt's accessibility
// interface: each pane is named by its label, and the labels point to their
// panes, while the captions on screen stay as they are, with no accelerator.

#include "Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    if (interface == nullptr) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return interface;
}

// The objects on the other end of the given relation of an object.
QList<QObject*> Related(QObject* object, QAccessible::Relation relation)
{
    QList<QObject*> related;
    for (const auto& [other, kind] : Accessible(object)->relations(relation)) {
        if (kind & relation) related.append(other->object());
    }
    return related;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        form_ = new TForm1;
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
    }

    void cleanup()
    {
        delete form_;
        form_ = nullptr;
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void panesAreNamedByTheirLabels_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("name");
        // The input pane has two labels: "Makinalar" above names its columns,
        // "İşler" beside it its rows; the one above names the pane.
        QTest::newRow("Memo1") << "Memo1" << QStringList{"Label1", "Label2"} << "Makinalar";
        QTest::newRow("Memo2") << "Memo2" << QStringList{"Label3"} << "Yatay İşlemler";
        QTest::newRow("Memo3") << "Memo3" << QStringList{"Label4"} << "Düşey İşlemler";
        QTest::newRow("Memo4") << "Memo4" << QStringList{"Label5"} << "Çözüm";
        QTest::newRow("Memo5") << "Memo5" << QStringList{"Label7"} << "Sonuçlar";
        QTest::newRow("Memo6") << "Memo6" << QStringList{"Label6"} << "Matrisi Düzenle";
    }

    void panesAreNamedByTheirLabels()
    {
        QFETCH(QString, pane);
        QFETCH(QStringList, labels);
        QFETCH(QString, name);

        auto* edit = form_->findChild<QPlainTextEdit*>(pane);
        QVERIFY2(edit != nullptr, qPrintable(pane));
        QAccessibleInterface* interface = Accessible(edit);
        QCOMPARE(interface->role(), QAccessible::EditableText);
        QCOMPARE(interface->text(QAccessible::Name), name);

        QList<QObject*> expectedLabels;
        for (const QString& labelName : labels) {
            auto* label = form_->findChild<QLabel*>(labelName);
            QVERIFY2(label != nullptr, qPrintable(labelName));
            expectedLabels.append(label);
            // The label points to its pane.
            QCOMPARE(Related(label, QAccessible::Labelled), QList<QObject*>{edit});
        }
        QCOMPARE(Related(edit, QAccessible::Label), expectedLabels);
    }

    // The captions read as on screen, and no Alt key moves the focus to a pane.
    void labelsKeepTheirCaptionsWithoutAccelerators()
    {
        const QList<std::pair<QLabel*, QString>> captions = {
            {form_->Label1, "Makinalar"},      {form_->Label2, "İşler"},  {form_->Label3, "Yatay İşlemler"},
            {form_->Label4, "Düşey İşlemler"}, {form_->Label5, "Çözüm"},  {form_->Label6, "Matrisi Düzenle"},
            {form_->Label7, "Sonuçlar"}};
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_));
        form_->Button2->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), form_->Button2);
        for (const auto& [label, caption] : captions) {
            QCOMPARE(label->text(), caption);
            QCOMPARE(Accessible(label)->text(QAccessible::Name), caption);
            QVERIFY2(QKeySequence::mnemonic(label->text()).isEmpty(), qPrintable(caption));
            // Alt and the caption's first letter, where it is a key of its own
            // (Qt's key test helper takes Latin letters only).
            if (caption.front().unicode() < 0x80) {
                QTest::keyClick(form_, caption.front().toLatin1(), Qt::AltModifier);
                QCOMPARE(QApplication::focusWidget(), form_->Button2);
            }
        }
    }

private:
    TForm1* form_ = nullptr;
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
