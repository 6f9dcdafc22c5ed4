// The pictures of the contact and about windows are drawn for the screen's
// device pixel ratio: at scale factor 2 each holds twice the pixels it covers.
#include "dialogs/tform2.h"
#include "dialogs/tform5.h"

#include <QLabel>
#include <QtTest>
#include <memory>

class TestSharpPictures : public QObject
{
    Q_OBJECT

private slots:
    void picturesMatchTheDevicePixelRatio_data();
    void picturesMatchTheDevicePixelRatio();
};

void TestSharpPictures::picturesMatchTheDevicePixelRatio_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("picture");
    for (const char *window : {"contact", "about"})
        for (const char *picture : {"Image1", "Image2"})
            QTest::addRow("%s %s", window, picture) << QString::fromLatin1(window) << QString::fromLatin1(picture);
}

void TestSharpPictures::picturesMatchTheDevicePixelRatio()
{
    QFETCH(QString, window);
    QFETCH(QString, picture);
    std::unique_ptr<QWidget> w;
    if (window == QLatin1String("contact"))
        w = std::make_unique<TForm2>(QStringLiteral("1.1.1.3"));
    else
        w = std::make_unique<TForm5>();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCOMPARE(w->devicePixelRatioF(), 2.0);

    const auto *label = w->findChild<QLabel *>(picture);
    QVERIFY(label);
    const QPixmap pixmap = label->pixmap();
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    // Kept in proportion inside the label, touching it on one side, at full resolution.
    const QSizeF shown = pixmap.deviceIndependentSize();
    QVERIFY(shown.width() <= label->width() + 0.5 && shown.height() <= label->height() + 0.5);
    QVERIFY(qAbs(shown.width() - label->width()) <= 0.5 || qAbs(shown.height() - label->height()) <= 0.5);
    QVERIFY(pixmap.width() >= 2 * label->width() - 1 || pixmap.height() >= 2 * label->height() - 1);
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestSharpPictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharp_pictures.moc"
