#pragma once

#include <QColor>
#include <QSize>
#include <QTest>
#include <QWidget>

namespace kvz::testing {

// A window of fixed size with only a close box, kept above the others.
// Callers check QTest::currentTestFailed() afterwards.
inline void verifyFixedCloseOnlyWindow(const QWidget *w, QSize size, const QColor &background)
{
    QVERIFY(w->isWindow());
    QCOMPARE(w->size(), size);
    QCOMPARE(w->minimumSize(), size);
    QCOMPARE(w->maximumSize(), size);
    QCOMPARE(w->palette().color(QPalette::Window), background);
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
}

} // namespace kvz::testing
