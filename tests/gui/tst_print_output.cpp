/*
 * Checks the print module directly, without the form. protocolLines builds the text lines from a
 * ProtocolSource, and printProtocol and printWindowPicture write those lines or a pixmap to a
 * QPrinter set to PDF output. The PDFs are then read back with poppler tools to compare text,
 * positions, page counts and pixel colours. Word boxes from pdftotext -bbox are grouped into lines
 * by their top edge, and rendered pages are sampled at 30 dots per inch. initTestCase installs
 * font substitutions and skips every test when poppler is missing, and m_dir holds every output
 * file of the run.
 */
#include "app/style_table.h"
#include "app/widget_style.h"
#include "print/print_style.h"
#include "print/print_texts.h"
#include "print/protocol_layout.h"
#include "print/protocol_printer.h"
#include "print/window_picture.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include "support/pdf_tools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

using namespace kvz;
using namespace kvz::testing;

namespace {

// The page as an image at 30 dots per inch.
QImage rendered(const QString &pdf, const QString &folder)
{
    // With -singlefile, pdftoppm writes only the first page, as stem.png with no page number
    // added, which is the file read back.
    const QString stem = folder + QStringLiteral("/page");
    popplerOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

// The text extractor collapses and drops blanks, so lines are compared with
// their blanks normalised and blank lines left out.
QStringList normalised(const QStringList &lines)
{
    QStringList result;
    for (const QString &line : lines) {
        const QString simple = line.simplified();
        if (!simple.isEmpty())
            result << simple;
    }
    return result;
}

QStringList texts(const QList<ProtocolLine> &lines)
{
    QStringList result;
    for (const ProtocolLine &line : lines)
        result << line.text;
    return result;
}

// One printed line as the extractor finds it: its words and where the first begins, in points.
struct FoundLine
{
    QString text;
    double left = 0;
    double top = 0;
};

QList<FoundLine> foundLines(const QString &pdf)
{
    // Captures xMin, yMin and the word's text; the max coordinates must be present but are not
    // kept.
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    const QString html = QString::fromUtf8(popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf,
                                                                             QStringLiteral("-")}));
    QList<FoundLine> lines;
    for (const QRegularExpressionMatch &m : word.globalMatch(html)) {
        const double top = m.captured(2).toDouble();
        // Words arrive in reading order. A word whose top differs by more than half a point from
        // the last line's starts a new line, and any other word is appended after one blank. For
        // example, tops 100.0, 100.3 and 112.1 give two lines. A line's left is that of its first
        // word.
        if (lines.isEmpty() || qAbs(lines.last().top - top) > 0.5)
            lines.append({m.captured(3), m.captured(1).toDouble(), top});
        else
            lines.last().text += u' ' + m.captured(3);
    }
    return lines;
}

// The words of each page with their boxes, in points, as the extractor finds them.
struct FoundWord
{
    QString text;
    QRectF box;
};

struct FoundPage
{
    QSizeF size;
    QList<FoundWord> words;
};

QList<FoundPage> foundPages(const QString &pdf)
{
    // One pattern matches both tags. Group 1 is set only for a page tag, so its emptiness tells a
    // word from the start of a new page.
    static const QRegularExpression tag(QStringLiteral(
        "<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|"
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    const QString html = QString::fromUtf8(popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf,
                                                                             QStringLiteral("-")}));
    QList<FoundPage> pages;
    for (const QRegularExpressionMatch &m : tag.globalMatch(html)) {
        if (!m.captured(1).isEmpty()) {
            pages.append({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
            continue;
        }
        // Words seen before any page tag are dropped.
        if (pages.isEmpty())
            continue;
        const QPointF topLeft(m.captured(3).toDouble(), m.captured(4).toDouble());
        const QPointF bottomRight(m.captured(5).toDouble(), m.captured(6).toDouble());
        pages.last().words.append({m.captured(7), QRectF(topLeft, bottomRight)});
    }
    return pages;
}

// The words of a page joined into lines by their top edge.
QList<FoundLine> linesOf(const FoundPage &page)
{
    QList<FoundLine> lines;
    for (const FoundWord &word : page.words) {
        if (lines.isEmpty() || qAbs(lines.last().top - word.box.top()) > 0.5)
            lines.append({word.text, word.box.left(), word.box.top()});
        else
            lines.last().text += u' ' + word.text;
    }
    return lines;
}

ProtocolSubject subject(const QString &caption, const QString &name, const QStringList &history)
{
    // Only the caption, name and history vary. The three strings between them are the same for
    // every subject in these tests.
    return {caption, name, QStringLiteral(" otázky "), QStringLiteral("1"), QStringLiteral("500"), history};
}

// Yields count consecutive numbers as text, for example numbers(100, 60) gives "100" to "159". A
// count of zero gives an empty list.
QStringList numbers(int first, int count)
{
    QStringList result;
    for (int n = first; n < first + count; ++n)
        result << QString::number(n);
    return result;
}

ProtocolSource protocol(const QList<ProtocolSubject> &subjects)
{
    // Every header text is fixed. Only the subject count, written as the number of subjects given,
    // and the subjects themselves vary.
    return {QStringLiteral("Zelmaro KVZ - skúška.kvz"),
            QStringLiteral("Uložené: 13. 12. 2026  -  19:40:00"),
            QStringLiteral("13. 12. 2026 19:49:03"),
            QStringLiteral(" Nastavenie "),
            QStringLiteral("Povoliť opakovanie otázok"),
            QStringLiteral(" Počet predmetov "),
            QString::number(subjects.size()),
            subjects};
}

void setUpPdf(QPrinter &printer, const QString &path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

// Four quadrants of their own colour, so corners and middle show how the picture lies on the page.
const QColor kTopLeft(220, 0, 0), kTopRight(0, 170, 0), kBottomLeft(0, 0, 220), kBottomRight(240, 200, 0);

// The right and bottom quadrants take the remainder, so odd sizes leave no unpainted column or
// row. For example, width 61 splits into 30 and 31.
QPixmap quadrants(QSize size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    const int w = size.width() / 2, h = size.height() / 2;
    painter.fillRect(0, 0, w, h, kTopLeft);
    painter.fillRect(w, 0, size.width() - w, h, kTopRight);
    painter.fillRect(0, h, w, size.height() - h, kBottomLeft);
    painter.fillRect(w, h, size.width() - w, size.height() - h, kBottomRight);
    return picture;
}

// A tolerance under 40 per channel absorbs the blending and downsampling of a 30 dpi rendering.
bool near(QColor found, QColor wanted)
{
    return qAbs(found.red() - wanted.red()) < 40 && qAbs(found.green() - wanted.green()) < 40
           && qAbs(found.blue() - wanted.blue()) < 40;
}

} // namespace

class PrintOutputTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void protocolText();
    void longSessionOnAllPages_data();
    void longSessionOnAllPages();
    void picture_data();
    void picture();
    void failureIsReported_data();
    void failureIsReported();
    void windowPictureShowsTheWholeWindow();

private:
    QTemporaryDir m_dir;
};

void PrintOutputTest::initTestCase()
{
    // Substitutions are installed first, so every test measures and prints with the same font
    // families.
    style::installFontSubstitutions();
    QVERIFY(m_dir.isValid());
    if (!popplerAvailable())
        QSKIP("pdftotext (poppler-utils) is not installed; the printed PDFs cannot be read back");
}

void PrintOutputTest::protocolText()
{
    // Three subjects: a 60-number history wide enough to test the page width, an unnamed subject
    // with no draws, and a history holding a "-" and a trailing comma.
    const QList<ProtocolLine> lines = protocolLines(protocol({
        subject(QStringLiteral(" Predmet I. "), QStringLiteral("Matematika"), numbers(100, 60)),
        subject(QStringLiteral(" Predmet II. "), QString(), {}),
        subject(QStringLiteral(" Predmet III. "), QStringLiteral("Slovenský jazyk"), {QStringLiteral("12,5,-,7,")}),
    }));
    // A full history line of three-digit numbers runs past the right edge of
    // A4 by its last comma; on A3 every line can be read back whole.
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = m_dir.filePath(QStringLiteral("protocol.pdf"));
    setUpPdf(printer, pdf);
    printer.setPageSize(QPageSize(QPageSize::A3));

    QString error;
    QVERIFY2(printProtocol(printer, lines, &error), qPrintable(error));
    QCOMPARE(pdfPageCount(pdf), 1);

    const QString layoutText =
        QString::fromUtf8(popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    // Blank lines and blank runs are dropped on both sides, so the remaining text and its order
    // must match exactly.
    QCOMPARE(normalised(layoutText.split(u'\n')), normalised(texts(lines)));

    // Where the lines lie: x = 100 printer pixels, the first top at one line
    // height + 100, one line height per slot, all from the printable area's corner.
    QList<ProtocolLine> printed;
    // Only lines with visible text leave words in the PDF, so only they are matched with found
    // lines. Their slot still counts the places taken by blank lines.
    for (const ProtocolLine &line : lines) {
        if (!line.text.simplified().isEmpty())
            printed << line;
    }
    const QList<FoundLine> found = foundLines(pdf);
    QCOMPARE(found.size(), printed.size());
    // Printer pixels convert to points by 72 over the resolution; at 1200 dpi, for example, one
    // pixel is 0.06 point.
    const double pointsPerPixel = 72.0 / printer.resolution();
    const QFont font(print_style::kProtocolFontFamily, print_style::kProtocolPointSize);
    const QFontMetrics metrics(font, &printer);
    // The pitch of the slots, measured over the whole page: the height of a text line, no spacing.
    const double lineHeight = (found.last().top - found.first().top) / (printed.last().slot - printed.first().slot);
    // The measured pitch must match the font's height on this printer within one and a half
    // printer pixels.
    QVERIFY2(qAbs(lineHeight - metrics.height() * pointsPerPixel) < 1.5 * pointsPerPixel,
             qPrintable(QString::number(lineHeight / pointsPerPixel)));
    // The printable area's corner in points, which both margins are measured from.
    const QPointF canvas = printer.pageRect(QPrinter::Point).topLeft();
    QVERIFY2(qAbs(found.first().left - (canvas.x() + print_style::kLeftMargin * pointsPerPixel)) < 0.5,
             qPrintable(QString::number(found.first().left)));
    // The first line's top lies one line height plus the top margin below the corner.
    QVERIFY2(qAbs(found.first().top - (canvas.y() + lineHeight + print_style::kTopMargin * pointsPerPixel)) < 0.5,
             qPrintable(QString::number(found.first().top)));
    // Each later line is checked against whole slots from the first line, not from its neighbour,
    // so small errors cannot add up unnoticed.
    for (qsizetype i = 1; i < found.size(); ++i) {
        const double expected = found.first().top + (printed.at(i).slot - printed.first().slot) * lineHeight;
        QVERIFY2(qAbs(found.at(i).top - expected) < 0.2,
                 qPrintable(QStringLiteral("%1 at %2, expected %3").arg(found.at(i).text).arg(found.at(i).top)
                                .arg(expected)));
    }
}

void PrintOutputTest::longSessionOnAllPages_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("A4 portrait") << QPageSize::A4;
    QTest::newRow("Letter portrait") << QPageSize::Letter;
}

void PrintOutputTest::longSessionOnAllPages()
{
    QFETCH(QPageSize::PageSizeId, paper);

    // Ten subjects with a hundred three-digit draws each; every subject ends in
    // a number of its own.
    QList<ProtocolSubject> subjects;
    QStringList lastNumbers;
    for (int k = 1; k <= 10; ++k) {
        // Subject k draws k+388 to k+487, so the last numbers run 488 to 497 and each one can be
        // found on exactly one line.
        const QStringList drawn = numbers(388 + k, 100);
        lastNumbers << drawn.last();
        subjects << subject(QStringLiteral(" Predmet %1. ").arg(k), QStringLiteral("Predmet %1").arg(k), drawn);
    }

    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = m_dir.filePath(QStringLiteral("long.pdf"));
    setUpPdf(printer, pdf);
    printer.setPageSize(QPageSize(paper));
    // The lines are built against this printer's paper through protocolLineFits, unlike
    // protocolText, which builds them without it.
    const QList<ProtocolLine> lines = protocolLines(protocol(subjects), protocolLineFits(printer));
    QString error;
    QVERIFY2(printProtocol(printer, lines, &error), qPrintable(error));

    const QList<FoundPage> pages = foundPages(pdf);
    // pdfinfo's page count must agree with the pages pdftotext reports.
    QCOMPARE(pdfPageCount(pdf), pages.size());
    QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));

    // Every line once, in order, across the pages: nothing lost, nothing repeated.
    QStringList found;
    for (const FoundPage &page : pages) {
        for (const FoundLine &line : linesOf(page))
            found << line.text;
    }
    // The pages read in order must give exactly the normalised lines, so nothing is lost, repeated
    // or reordered at a page break.
    QCOMPARE(found, normalised(texts(lines)));
    for (int k = 1; k <= 10; ++k) {
        QVERIFY2(found.contains(QStringLiteral("Predmet %1. : Predmet %1").arg(k)), qPrintable(QString::number(k)));
        // The pattern anchors the number at the end of a line after a comma or blank, so "497"
        // cannot match inside a longer number. Exactly one line may end with it.
        QVERIFY2(found.filter(QRegularExpression(QStringLiteral("(,| )%1$").arg(lastNumbers.at(k - 1)))).size() == 1,
                 qPrintable(lastNumbers.at(k - 1)));
    }

    // No digit falls off the paper, and every page begins at the same height
    // and keeps a margin at its foot.
    const double pointsPerPixel = 72.0 / printer.resolution();
    const QRectF printable = printer.pageRect(QPrinter::Point);
    const double firstTop = linesOf(pages.first()).first().top;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const FoundPage &page = pages.at(p);
        // Every page keeps the paper size the printer was set to.
        QCOMPARE(page.size.toSize(), printer.paperRect(QPrinter::Point).size().toSize());
        QVERIFY(!page.words.isEmpty());
        QVERIFY2(qAbs(linesOf(page).first().top - firstTop) < 0.5, qPrintable(QString::number(p)));
        for (const FoundWord &word : page.words) {
            // Every word must end at least 90 printer pixels short of the printable area's right
            // edge.
            QVERIFY2(word.box.right() <= printable.right() - 90 * pointsPerPixel,
                     qPrintable(QStringLiteral("%1 ends at %2").arg(word.text).arg(word.box.right())));
            QVERIFY2(word.box.bottom() <= printable.bottom(),
                     qPrintable(QStringLiteral("%1 at %2 on page %3").arg(word.text).arg(word.box.bottom()).arg(p)));
        }
    }
}

void PrintOutputTest::picture_data()
{
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<QMarginsF>("margins");   // millimetres
    QTest::addColumn<QSize>("window");

    // The rows cover both fits: a wide window in portrait fills the width, a tall window in
    // landscape fills the height. The last row uses uneven margins in millimetres.
    QTest::newRow("wide window, portrait: full width, centred in height")
        << QPageLayout::Portrait << QMarginsF(10, 10, 10, 10) << QSize(600, 300);
    QTest::newRow("wide window, landscape") << QPageLayout::Landscape << QMarginsF(10, 10, 10, 10) << QSize(600, 300);
    QTest::newRow("tall window, landscape: full height, centred in width")
        << QPageLayout::Landscape << QMarginsF(10, 10, 10, 10) << QSize(300, 600);
    QTest::newRow("wide margins are covered too") << QPageLayout::Portrait << QMarginsF(40, 30, 20, 50) << QSize(600, 300);
}

void PrintOutputTest::picture()
{
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(QMarginsF, margins);
    QFETCH(QSize, window);

    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = m_dir.filePath(QStringLiteral("picture.pdf"));
    setUpPdf(printer, pdf);
    printer.setPageOrientation(orientation);
    printer.setPageMargins(margins, QPageLayout::Millimeter);

    QString error;
    QVERIFY2(printWindowPicture(printer, quadrants(window), &error), qPrintable(error));
    // The picture is placed on the whole paper, margins included, since the expected rectangle
    // below is computed on the full page. The printer must still come back with fullPage off.
    QVERIFY(!printer.fullPage());
    QCOMPARE(pdfPageCount(pdf), 1);

    const QImage page = rendered(pdf, m_dir.path());
    QVERIFY(!page.isNull());
    // Paper size in inches times 30 gives the rendered size in pixels. For example, A4 at 8.27 by
    // 11.69 inches is about 248 by 351.
    const QSizeF paper = printer.paperRect(QPrinter::Inch).size() * 30;
    QVERIFY(qAbs(page.width() - paper.width()) <= 1 && qAbs(page.height() - paper.height()) <= 1);

    // The picture keeps the window's proportions, as large as the paper allows
    // and centred: the quadrants meet in the paper's middle, the picture's
    // corners are on the paper's edges in one direction, and beyond them the
    // paper is blank.
    const QRect expected = pictureRectOnPage(window, page.size());
    // At least one dimension must fill the page to within a pixel, and the aspect ratio must match
    // the window's within 0.02.
    QVERIFY(expected.width() >= page.width() - 1 || expected.height() >= page.height() - 1);
    QVERIFY(qAbs(double(expected.width()) / expected.height() - double(window.width()) / window.height()) < 0.02);
    // The probes sit 3 pixels inside each corner, clear of the blended edge pixels.
    const int left = expected.left() + 3, top = expected.top() + 3;
    const int right = expected.right() - 3, bottom = expected.bottom() - 3;
    const int midX = page.width() / 2, midY = page.height() / 2;
    const struct { QPoint at; QColor colour; } probes[] = {
        {{left, top}, kTopLeft}, {{right, top}, kTopRight}, {{left, bottom}, kBottomLeft}, {{right, bottom}, kBottomRight},
        {{midX - 3, midY - 3}, kTopLeft}, {{midX + 3, midY - 3}, kTopRight},
        {{midX - 3, midY + 3}, kBottomLeft}, {{midX + 3, midY + 3}, kBottomRight},
    };
    for (const auto &probe : probes) {
        const QColor found = page.pixelColor(probe.at);
        QVERIFY2(near(found, probe.colour), qPrintable(QStringLiteral("(%1, %2) is %3, expected %4")
                                                           .arg(probe.at.x()).arg(probe.at.y())
                                                           .arg(found.name(), probe.colour.name())));
    }
    // The blank probe lies halfway between the paper's edge and the picture, on the side the
    // picture does not fill. For example, a 248 by 124 picture centred on a 351-pixel-high page
    // has its top near 113, so the probe lands near y 56.
    const QPoint outside = expected.width() >= page.width() - 1 ? QPoint(midX, expected.top() / 2)
                                                                 : QPoint(expected.left() / 2, midY);
    QVERIFY2(near(page.pixelColor(outside), Qt::white), qPrintable(page.pixelColor(outside).name()));
}

void PrintOutputTest::failureIsReported_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");

    const QString missing = QStringLiteral("/nonexistent-kvz-folder/out.pdf");
    const QString full = QStringLiteral("/dev/full");   // opens, but every write fails
    // A missing folder must give the not-started message, and /dev/full the not-finished message.
    QTest::newRow("protocol: job cannot begin") << false << missing << text::kPrintNotStarted;
    QTest::newRow("protocol: writing fails part-way") << false << full << text::kPrintNotFinished;
    QTest::newRow("picture: job cannot begin") << true << missing << text::kPrintNotStarted;
    QTest::newRow("picture: writing fails part-way") << true << full << text::kPrintNotFinished;
}

void PrintOutputTest::failureIsReported()
{
    QFETCH(bool, picture);
    QFETCH(QString, path);
    QFETCH(QString, message);
    // Only the /dev/full rows can be skipped; the missing folder must not exist for its rows to
    // mean anything.
    if (!QFileInfo::exists(path) && path.startsWith(QStringLiteral("/dev/")))
        QSKIP("this system has no /dev/full");

    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, path);
    const QList<ProtocolLine> lines = protocolLines(protocol({subject(QStringLiteral(" Predmet I. "),
                                                                      QStringLiteral("Matematika"), numbers(1, 40))}));
    // Both kinds of print go through the same printer, so the second job below reuses the one that
    // failed.
    auto print = [&](QString *error) {
        return picture ? printWindowPicture(printer, quadrants(QSize(60, 30)), error)
                       : printProtocol(printer, lines, error);
    };

    QString error;
    QVERIFY(!print(&error));
    QVERIFY2(error.startsWith(message), qPrintable(error));
    // The path must appear in native separators, as the message shows it to the user.
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QVERIFY(!printer.fullPage());

    // The failed job was ended: the same printer takes the next job.
    QVERIFY(printer.printerState() != QPrinter::Active);
    const QString good = m_dir.filePath(QStringLiteral("after-failure.pdf"));
    printer.setOutputFileName(good);
    error.clear();
    // The second job on the same printer must succeed and write one page.
    QVERIFY2(print(&error), qPrintable(error));
    QCOMPARE(pdfPageCount(good), 1);
}

void PrintOutputTest::windowPictureShowsTheWholeWindow()
{
    // The central label and the status bar are filled with known colours, while the menu bar and
    // tool bar keep their own look, so each part of the window can be found in the picture.
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Súbor"));
    window.addToolBar(QStringLiteral("Nástroje"))->addAction(QStringLiteral("Nový"));
    auto *central = new QLabel;
    widget_style::fillBackgroundAndButtons(central, kTopLeft);
    window.setCentralWidget(central);
    widget_style::fillBackgroundAndButtons(window.statusBar(), kBottomLeft);
    window.statusBar()->addWidget(new QLabel(QStringLiteral("Uložené: ")));
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QPixmap picture = windowPicture(window);
    // The picture's size in logical pixels must equal the whole window's size, not just the
    // central widget's.
    QCOMPARE(picture.deviceIndependentSize().toSize(), window.size());
    const QImage image = picture.toImage();
    const qreal ratio = picture.devicePixelRatio();
    // Logical positions are scaled by the device pixel ratio, so the probes also hold on high-DPI
    // screens.
    auto colourAt = [&](QPoint p) { return image.pixelColor((QPointF(p) * ratio).toPoint()); };
    QCOMPARE(colourAt(central->geometry().center()), kTopLeft);
    // The probe sits 2 pixels above the status bar's bottom edge, so the foot of the window must
    // be in the picture too.
    QCOMPARE(colourAt(QPoint(window.statusBar()->geometry().center().x(), window.statusBar()->geometry().bottom() - 2)), kBottomLeft);
    QVERIFY(window.menuBar()->geometry().top() == 0 && window.menuBar()->height() > 0);
    // The menu bar must start at the window's top and show its own colour, not the central
    // widget's.
    QVERIFY(colourAt(window.menuBar()->geometry().center()) != kTopLeft);
}

QTEST_MAIN(PrintOutputTest)
#include "tst_print_output.moc"
