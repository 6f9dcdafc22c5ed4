// The user manual that the build typesets into help/KVZ_Manual.pdf.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#ifndef KVZ_MANUAL_PDF
#error "KVZ_MANUAL_PDF names the built manual"
#endif

class TestManualPdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void isAPdf();
    void headings_data();
    void headings();

private:
    // Turns every run of whitespace, newlines included, into one space, so a heading that the
    // extracted text breaks across lines still matches; unlike QString::simplified it does not
    // trim the ends.
    static QString simplified(QString text) { return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")); }
    QString m_text;   // the manual's text as a reader's tool extracts it
    // Counted from the form feeds that pdftotext puts after each page.
    int m_pages = 0;
};

void TestManualPdf::initTestCase()
{
    QProcess pdftotext;
    // The output file "-" makes pdftotext write the text to standard output.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral(KVZ_MANUAL_PDF), QStringLiteral("-")});
    // Fails both when the tool cannot start and when it runs past 60 seconds.
    QVERIFY2(pdftotext.waitForFinished(60000), "pdftotext (poppler-utils) did not run");
    QCOMPARE(pdftotext.exitCode(), 0);
    const QString raw = QString::fromUtf8(pdftotext.readAllStandardOutput());
    m_pages = int(raw.count(u'\f'));
    m_text = simplified(raw);
}

void TestManualPdf::isAPdf()
{
    QFile file(QStringLiteral(KVZ_MANUAL_PDF));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    // Floors of 4 pages and 10000 characters catch a manual that was typeset empty or cut short.
    QVERIFY2(m_pages >= 4, qPrintable(QStringLiteral("%1 pages").arg(m_pages)));
    QVERIFY(m_text.size() > 10000);
}

void TestManualPdf::headings_data()
{
    QTest::addColumn<QString>("heading");
    const char *const headings[] = {
        "Zelmaro KVZ – Používateľská príručka",
        "Na čo program slúži",
        "Hlavné okno",
        "Prvé žrebovanie krok za krokom",
        "Predmety a rozsahy otázok",
        "Opakovanie otázok a značky „-“ a „---“",
        "Znenie otázok",
        "Vymazanie výsledkov: CLEAR a RESET",
        "Nový generátor, zatvorenie a koniec",
        "Uloženie a otvorenie generátora",
        "Tlač",
        "Informácie o programe",
        "Klávesové skratky",
        "Hlásenia a otázky programu",
    };
    for (const char *heading : headings)
        QTest::newRow(heading) << QString::fromUtf8(heading);
}

void TestManualPdf::headings()
{
    QFETCH(QString, heading);
    // The heading goes through the same whitespace folding as the text.
    QVERIFY2(m_text.contains(simplified(heading)), qPrintable(heading));
}

QTEST_GUILESS_MAIN(TestManualPdf)
#include "tst_manual_pdf.moc"
