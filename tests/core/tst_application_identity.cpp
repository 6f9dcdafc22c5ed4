// The program's identity names its data folder the way QStandardPaths builds
// it, and the backups of older versions move there once.
#include "app/application_identity.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace kvz;

namespace {

// Creates the parent folders first. A failing open records a failure and returns only from this
// helper, so the calling test goes on.
void writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray readText(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as "(missing)", so a comparison shows that instead of
    // empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// "name=content" for every file below `folder`, sorted; "(no folder)" when it is missing.
QStringList contents(const QString &folder)
{
    // Tells a missing folder from an empty one: a missing folder gives "(no folder)", an empty
    // folder gives an empty list.
    if (!QFileInfo(folder).isDir())
        return {QStringLiteral("(no folder)")};
    QStringList found;
    const QDir dir(folder);
    // QDir::Hidden lets ".lock" count. entryList() sorts by name by default, which puts ".lock"
    // before "obnova-1.kvz" in the expected lists.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        found << name + u'=' + QString::fromUtf8(readText(dir.filePath(name)));
    return found;
}

} // namespace

class TestApplicationIdentity : public QObject
{
    Q_OBJECT

private slots:
    void dataFolder()
    {
#ifdef Q_OS_WIN
        // Windows keeps it in the user's AppData, whatever the environment says.
        setApplicationIdentity();
        // Only the end of the path is checked here, and the XDG part below never runs on Windows.
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                    .endsWith(QStringLiteral("/AppData/Roaming/Tarvelon/zelmaro-kvz")));
        return;
#endif
        QTemporaryDir home;
        // The environment is set before setApplicationIdentity(), so the data location is built
        // inside the temporary folder.
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        setApplicationIdentity();
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                 home.filePath(QStringLiteral("Tarvelon/zelmaro-kvz")));
        // The old folder's path is a direct child of the data home.
        QCOMPARE(oldDataFolder(), home.filePath(QStringLiteral("Zelmaro kvz")));
    }

    // Files are "name=content" lists; the old folder's fate and the new one's content after the move.
    void moveOnce_data()
    {
        QTest::addColumn<QStringList>("oldFiles");
        QTest::addColumn<QStringList>("newFiles");        // "(no folder)": the new folder does not exist
        QTest::addColumn<QStringList>("oldAfter");
        QTest::addColumn<QStringList>("newAfter");
        QTest::addColumn<bool>("done");

        // The same marker serves all four file columns.
        const QStringList none = {QStringLiteral("(no folder)")};
        QTest::newRow("no old folder") << none << none << none << none << true;
        QTest::newRow("old folder only: moved whole")
            << QStringList{"obnova-1.kvz=A", ".lock=L"} << none << none << QStringList{".lock=L", "obnova-1.kvz=A"} << true;
        QTest::newRow("both: the old copies join the new ones")
            << QStringList{"obnova-1.kvz=A"} << QStringList{"obnova-2.kvz=B"} << none
            << QStringList{"obnova-1.kvz=A", "obnova-2.kvz=B"} << true;
        // done is false because the clashing old copy cannot move; the file without a clash still
        // moves.
        QTest::newRow("both hold the same name: the newer stays, the older is kept aside")
            << QStringList{"obnova-1.kvz=old", "obnova-3.kvz=C"} << QStringList{"obnova-1.kvz=new"}
            << QStringList{"obnova-1.kvz=old"} << QStringList{"obnova-1.kvz=new", "obnova-3.kvz=C"} << false;
        // An empty list still creates the old folder, with no file in it.
        QTest::newRow("empty old folder goes away") << QStringList{} << QStringList{"obnova-2.kvz=B"} << none
                                                    << QStringList{"obnova-2.kvz=B"} << true;
    }

    void moveOnce()
    {
        QFETCH(QStringList, oldFiles);
        QFETCH(QStringList, newFiles);
        QFETCH(QStringList, oldAfter);
        QFETCH(QStringList, newAfter);
        QFETCH(bool, done);

        QTemporaryDir home;
        const QString oldFolder = home.filePath(QStringLiteral("Zelmaro kvz"));
        const QString newFolder = home.filePath(QStringLiteral("Tarvelon/zelmaro-kvz"));
        const auto fill = [](const QString &folder, const QStringList &files) {
            // Only the marker leaves a folder unmade; an empty list makes an empty folder.
            if (files == QStringList{QStringLiteral("(no folder)")})
                return;
            QDir().mkpath(folder);
            for (const QString &file : files)
                writeText(folder + u'/' + file.section(u'=', 0, 0), file.section(u'=', 1).toUtf8());
        };
        fill(oldFolder, oldFiles);
        fill(newFolder, newFiles);

        QCOMPARE(moveOldDataFolder(oldFolder, newFolder), done);
        QCOMPARE(contents(oldFolder), oldAfter);
        QCOMPARE(contents(newFolder), newAfter);
        // A second start finds nothing more to do and changes nothing.
        QCOMPARE(moveOldDataFolder(oldFolder, newFolder), done);
        QCOMPARE(contents(newFolder), newAfter);
    }

    // A link in place of the old folder is not followed.
    void linkIsLeftAlone()
    {
        QTemporaryDir home;
        const QString elsewhere = home.filePath(QStringLiteral("elsewhere"));
        writeText(elsewhere + QStringLiteral("/obnova-1.kvz"), "A");
        const QString oldFolder = home.filePath(QStringLiteral("Zelmaro kvz"));
        // The old folder's path becomes a link to a folder that holds one backup.
        QVERIFY(QFile::link(elsewhere, oldFolder));
        const QString newFolder = home.filePath(QStringLiteral("Tarvelon/zelmaro-kvz"));
        // Returns true even though nothing moved.
        QVERIFY(moveOldDataFolder(oldFolder, newFolder));
        // Nothing is copied through the link: the new folder is not made, and the target keeps its
        // file.
        QVERIFY(!QFileInfo::exists(newFolder));
        QCOMPARE(contents(elsewhere), QStringList{QStringLiteral("obnova-1.kvz=A")});
    }
};

QTEST_GUILESS_MAIN(TestApplicationIdentity)
#include "tst_application_identity.moc"
