/*
 * Tests reading a question list from a file or a byte buffer. readQuestionFile reports problems of
 * the path itself (not a regular file, unreadable, too large) as well as those of the content.
 * decodeQuestionFile sorts bytes into a Kind (UTF-8 with or without mark, UTF-16, Windows-1250,
 * Word or Writer document) or into a Problem, and gives text only when the problem is None.
 * questionFileProblemText turns a problem into a message naming the file, while wordDocumentText,
 * writerDocumentText and decodeWindows1250 are tested on their own. Inputs come from fixture
 * files, files made by a support helper, and ZIP archives built in memory.
 */
#include "results/question_file_reader.h"
#include "app/windows_1250.h"
#include "results/word_document.h"
#include "results/writer_document.h"
#include "support/hostile_files.h"
#include "support/zip_writer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace kvz;
using Problem = QuestionFile::Problem;
using Kind = QuestionFile::Kind;

namespace {

QString fixture(const QString &name)
{
    // KVZ_TEST_FIXTURES must be a string literal from the build, since it is joined to
    // "/questions/" by literal concatenation.
    return QStringLiteral(KVZ_TEST_FIXTURES "/questions/") + name;
}

QByteArray fixtureBytes(const QString &name)
{
    QFile file(fixture(name));
    // A fixture that cannot be opened aborts the whole run through qFatal rather than failing one
    // row.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", qPrintable(name));
    return file.readAll();
}

// The list in every slovak-*.txt, with every letter of the Slovak alphabet.
const QString kSlovakList = QStringLiteral(
    "1) Kŕdeľ šťastných ďatľov učí pri ústí Váhu mĺkveho koňa obhrýzať kôru a žrať čerstvé mäso.\n"
    "2) ŠŤASTIE, ĽUDIA, ŽIAK, ČAS, ĎALŠÍ, ŇUFÁK, ÄÔĹŔ – „úvodzovky“ a pomlčka.\n"
    "3) Začiatok 2. svetovej vojny 1. 9. 1939.");

// The lines of otazky.docx and otazky.odt: automatic numbering numbered in
// order, a bulleted paragraph and a second-level item left as they are, the cells
// of a table row on one line.
const QString kDocumentList = QStringLiteral(
    "Otázky z dejepisu\n"
    "Pomôcky: mapa, atlas\n"
    "1. Veľká Morava a misia Konštantína a Metoda (863).\n"
    "2. Začiatok 2. svetovej vojny 1. 9. 1939.\n"
    "Uveďte aj príčiny.\n"
    "3. Kŕdeľ šťastných ďatľov učí pri ústí Váhu mĺkveho koňa obhrýzať kôru a žrať čerstvé mäso.\n"
    "4.\tSlovenské národné povstanie 29. 8. 1944.\n"
    "5.\tNežná revolúcia 17. 11. 1989.\n"
    "6)\tŠŤASTIE, ĽUDIA, ŽIAK, ČAS, ĎALŠÍ, ŇUFÁK, ÄÔĹŔ");

// Namespace declaration for the w: prefix, shared by wordBody and the numbering parts built below,
// so that element names resolve as in a Word package.
constexpr char kWordNs[] = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

// Gives the content of word/document.xml only; docx wraps it into an archive.
QByteArray wordBody(const char *body)
{
    return QByteArray("<w:document ") + kWordNs + "><w:body>" + body + "</w:body></w:document>";
}

// Declares list style "N", numbered at level 1, and list style "B", bulleted. The list rows refer
// to these by text:style-name.
QByteArray writerBody(const char *body)
{
    return QByteArray("<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                      "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
                      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                      "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\">"
                      "<office:automatic-styles><text:list-style style:name=\"N\">"
                      "<text:list-level-style-number text:level=\"1\" style:num-format=\"1\"/></text:list-style>"
                      "<text:list-style style:name=\"B\"><text:list-level-style-bullet text:level=\"1\"/>"
                      "</text:list-style></office:automatic-styles><office:body><office:text>")
        + body + "</office:text></office:body></office:document-content>";
}

} // namespace

class TestQuestionFileReader : public QObject
{
    Q_OBJECT

private slots:
    void textFiles_data();
    void textFiles();
    void refusedContent_data();
    void refusedContent();
    void refusedFiles();
    void hostileFiles_data();
    void hostileFiles();
    void expandingDocuments_data();
    void expandingDocuments();
    void documents_data();
    void documents();
    void damagedDocuments_data();
    void damagedDocuments();
    void wordParagraphs_data();
    void wordParagraphs();
    void writerParagraphs_data();
    void writerParagraphs();
    void windows1250EveryByte();
};

// Both UTF-16 byte orders report the same Kind, so the kind does not tell them apart.
void TestQuestionFileReader::textFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Kind>("kind");
    QTest::newRow("UTF-8") << "slovak-utf8.txt" << Kind::Utf8;
    QTest::newRow("UTF-8 with a byte-order mark") << "slovak-utf8-bom.txt" << Kind::Utf8WithMark;
    QTest::newRow("UTF-16 LE with a byte-order mark") << "slovak-utf16le-bom.txt" << Kind::Utf16;
    QTest::newRow("UTF-16 BE with a byte-order mark") << "slovak-utf16be-bom.txt" << Kind::Utf16;
    QTest::newRow("Windows-1250") << "slovak-windows1250.txt" << Kind::Windows1250;
}

// Every file holds the same list with Windows line ends.
void TestQuestionFileReader::textFiles()
{
    QFETCH(QString, file);
    QFETCH(Kind, kind);
    const QuestionFile read = readQuestionFile(fixture(file));
    QCOMPARE(read.problem, Problem::None);
    QCOMPARE(read.kind, kind);
    // The expected list uses "\n" only, so the Windows line ends of the fixtures must come back as
    // single "\n".
    QCOMPARE(read.text, kSlovakList);
    // Plain text has no automatic numbering, so the count stays 0 even though every line starts
    // with a number.
    QCOMPARE(read.numberedParagraphs, 0);
}

// Each row holds bytes that must be refused with a given problem. The rows separate text that
// cannot be decoded (UnknownEncoding), bytes that are not text at all (NotText) and text with
// nothing but blanks (Empty).
void TestQuestionFileReader::refusedContent_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Problem>("problem");
    QTest::newRow("UTF-16 without its mark") << fixtureBytes("slovak-utf16le-no-bom.txt") << Problem::NotText;
    QTest::newRow("DOS Latin 2") << fixtureBytes("slovak-cp852.txt") << Problem::UnknownEncoding;
    QTest::newRow("byte Windows-1250 lacks") << QByteArray("1) \x81 ot\xe1zka") << Problem::UnknownEncoding;
    QTest::newRow("symbols, no letters") << QByteArray("1) \xa9\xae\xb1\xb6 \xa4\xa6") << Problem::UnknownEncoding;
    QTest::newRow("broken UTF-8 after its mark") << QByteArray("\xef\xbb\xbf" "1) ot\xe1zka") << Problem::UnknownEncoding;
    // The mark is followed by five bytes, an odd count, which cannot form whole 16-bit units.
    QTest::newRow("odd UTF-16") << QByteArray("\xff\xfe" "1\0)\0x", 7) << Problem::UnknownEncoding;
    QTest::newRow("picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << Problem::NotText;
    QTest::newRow("control characters") << QByteArray("1) a\x01\x02\x03\x04\x05") << Problem::NotText;
    QTest::newRow("empty") << QByteArray() << Problem::Empty;
    // Blanks, tabs and line ends alone count as Empty, not as text.
    QTest::newRow("blanks only") << QByteArray(" \r\n\t\r\n") << Problem::Empty;
    // "content.xml" and "kontent.xml" have the same length, so replace renames the entry in place
    // and keeps every size and offset in the archive intact. The missing document part then makes
    // it NotText rather than DamagedDocument.
    QTest::newRow("archive without a document") << fixtureBytes("otazky.odt").replace("content.xml", "kontent.xml")
                                                << Problem::NotText;
}

void TestQuestionFileReader::refusedContent()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Problem, problem);
    const QuestionFile read = decodeQuestionFile(bytes);
    QCOMPARE(read.problem, problem);
    // A refused buffer never carries partial text, and every problem must have a non-empty
    // message.
    QVERIFY(read.text.isEmpty());
    QVERIFY(!questionFileProblemText(problem, QStringLiteral("x.txt")).isEmpty());
}

void TestQuestionFileReader::refusedFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A directory path is NotAFile, while a path that does not exist is CannotRead.
    QCOMPARE(readQuestionFile(dir.path()).problem, Problem::NotAFile);
    QCOMPARE(readQuestionFile(dir.filePath("missing.txt")).problem, Problem::CannotRead);

#ifndef Q_OS_WIN
    // Opening a FIFO for reading waits for a writer, so getting a result at all shows the reader
    // turned it away without waiting for data.
    const QString fifo = dir.filePath("pipe.txt");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QCOMPARE(readQuestionFile(fifo).problem, Problem::NotAFile);   // and does not block
#endif

    // resize extends the new file to one byte over kMaxQuestionFileBytes without writing its
    // contents, so the limit is tested right at the boundary.
    QFile huge(dir.filePath("huge.txt"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(kMaxQuestionFileBytes + 1));
    huge.close();
    QCOMPARE(readQuestionFile(huge.fileName()).problem, Problem::TooLarge);

    // The message names the file and passes no system text through.
    QCOMPARE(questionFileProblemText(Problem::TooLarge, QStringLiteral("huge.txt")),
             QStringLiteral("Súbor „huge.txt“ je príliš veľký na zoznam otázok. Zvoľte súbor so zoznamom otázok."));
}

void TestQuestionFileReader::hostileFiles_data()
{
    // Each string selects what kvz::testing::makeHostileFile creates at the given path.
    QTest::addColumn<QString>("hostile");
    QTest::addColumn<Problem>("problem");

    QTest::newRow("fifo") << "fifo" << Problem::NotAFile;
    QTest::newRow("device") << "device" << Problem::NotAFile;
    QTest::newRow("link to a device") << "link to device" << Problem::NotAFile;
    QTest::newRow("folder") << "folder" << Problem::NotAFile;
    QTest::newRow("1 GiB sparse file") << "huge" << Problem::TooLarge;
}

void TestQuestionFileReader::hostileFiles()
{
    QFETCH(QString, hostile);
    QFETCH(Problem, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("otazky.txt"));
    // The helper returns a non-empty reason when it cannot create that kind of file here, and the
    // row is then skipped rather than failed.
    if (const QString notMade = kvz::testing::makeHostileFile(hostile, path); !notMade.isEmpty())
        QSKIP(qPrintable(notMade));
    const QuestionFile read = readQuestionFile(path);
    QCOMPARE(read.problem, problem);
    QVERIFY(read.text.isEmpty());
    // Every message must quote the file name in Slovak quotation marks, as the TooLarge message in
    // refusedFiles does.
    QVERIFY(questionFileProblemText(problem, QStringLiteral("otazky.txt")).contains(QStringLiteral("„otazky.txt“")));
}

namespace {

QByteArray docx(const QByteArray &documentXml, const QByteArray &numberingXml = {})
{
    // An empty numberingXml leaves word/numbering.xml out of the package entirely, as in documents
    // without numbering.
    QList<std::pair<QByteArray, QByteArray>> entries{{"word/document.xml", documentXml}};
    if (!numberingXml.isEmpty())
        entries.append({"word/numbering.xml", numberingXml});
    return kvz::testing::zipArchive(entries);
}

// A Word document whose one entity of `length` characters is used `uses` times.
QByteArray entityDocument(qsizetype length, qsizetype uses)
{
    // The internal DTD declares one entity e, and each "&e;" in the paragraph's text stands for
    // length copies of "x".
    return docx("<?xml version=\"1.0\"?><!DOCTYPE w:document [<!ENTITY e \"" + QByteArray(length, 'x') + "\">]>"
                + wordBody(("<w:p><w:r><w:t>" + QByteArray("&e;").repeated(uses) + "</w:t></w:r></w:p>").constData()));
}

} // namespace

// Small documents whose text would grow past any question list are refused
// without building that text.
void TestQuestionFileReader::expandingDocuments_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("text");

    // 4000 characters used 100,000 times would make 400,000,000 characters. TooLarge must come
    // with empty text.
    QTest::newRow("an entity of 4000 characters used 100,000 times") << entityDocument(4000, 100'000)
                                                                     << Problem::TooLarge << "";
    QTest::newRow("the same used 1,000,000 times") << entityDocument(4000, 1'000'000) << Problem::TooLarge << "";
    // a0 is ten characters and each of a1 to a9 is ten references to the one before. a9 thus
    // stands for 10 × 10^9 = 10,000,000,000 characters, from a document of a few thousand bytes.
    QByteArray laughs = "<!ENTITY a0 \"hahahahaha\">";
    for (int i = 1; i < 10; ++i)
        laughs += QStringLiteral("<!ENTITY a%1 \"%2\">").arg(i).arg(QStringLiteral("&a%1;").arg(i - 1).repeated(10)).toUtf8();
    QTest::newRow("entities inside entities")
        << docx("<!DOCTYPE w:document [" + laughs + "]>" + wordBody("<w:p><w:r><w:t>&a9;</w:t></w:r></w:p>"))
        << Problem::TooLarge << "";
    // The same growth inside an attribute value: the ilvl value would hold 4000 × 100,000 =
    // 400,000,000 characters.
    QTest::newRow("an entity in an attribute")
        << docx("<!DOCTYPE w:document [<!ENTITY e \"" + QByteArray(4000, '1') + "\">]>"
                + wordBody(("<w:p><w:pPr><w:numPr><w:ilvl w:val=\"" + QByteArray("&e;").repeated(100'000)
                            + "\"/></w:numPr></w:pPr></w:p>").constData()))
        << Problem::TooLarge << "";
    // Each <text:s text:c="1000"/> stands for 1000 blanks, so 300,000 of them ask for 300,000,000
    // blanks in one Writer paragraph. The archive holds content.xml alone.
    QTest::newRow("300,000 runs of 1000 blanks")
        << kvz::testing::zipArchive(
               {{"content.xml",
                 writerBody(("<text:p>" + QByteArray("<text:s text:c=\"1000\"/>").repeated(300'000) + "</text:p>")
                                .constData())}})
        << Problem::TooLarge << "";
    // A million paragraphs without text are reported as Empty, not TooLarge.
    QTest::newRow("1,000,000 empty paragraphs")
        << docx(wordBody(QByteArray("<w:p/>").repeated(1'000'000).constData())) << Problem::Empty << "";

    // Minimal numbering part: num 1 points to abstract list 0, whose level 0 uses decimal numbers.
    const QByteArray numbering = QByteArray("<w:numbering ") + kWordNs
        + "><w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"decimal\"/></w:lvl>"
          "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num></w:numbering>";
    const QByteArray mark = "<w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr>";
    // Repeating the numbering properties 200,000 times in one paragraph still numbers it once, as
    // "1. Prvá", and counts one numbered paragraph.
    QTest::newRow("one paragraph with 200,000 numbering marks")
        << docx(wordBody(("<w:p>" + mark.repeated(200'000) + "<w:r><w:t>Prvá</w:t></w:r></w:p>").constData()), numbering)
        << Problem::None << "1. Prvá";
}

void TestQuestionFileReader::expandingDocuments()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Problem, problem);
    QFETCH(QString, text);
    const QuestionFile read = decodeQuestionFile(bytes);
    QCOMPARE(read.problem, problem);
    QCOMPARE(read.text, text);
    if (problem == Problem::TooLarge)
        QVERIFY(questionFileProblemText(problem, QStringLiteral("x.docx")).contains(QStringLiteral("je príliš veľký")));
    // Only the numbering row succeeds, and its single paragraph must count once.
    if (problem == Problem::None)
        QCOMPARE(read.numberedParagraphs, 1);
}

// The Word and Writer fixtures hold the same list, so both must give kDocumentList with three
// numbered paragraphs.
void TestQuestionFileReader::documents_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Kind>("kind");
    QTest::newRow("Word") << "otazky.docx" << Kind::WordDocument;
    QTest::newRow("Writer") << "otazky.odt" << Kind::WriterDocument;
}

void TestQuestionFileReader::documents()
{
    QFETCH(QString, file);
    QFETCH(Kind, kind);
    const QuestionFile read = readQuestionFile(fixture(file));
    QCOMPARE(read.problem, Problem::None);
    QCOMPARE(read.kind, kind);
    QCOMPARE(read.text, kDocumentList);
    QCOMPARE(read.numberedParagraphs, 3);
}

void TestQuestionFileReader::damagedDocuments_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray docx = fixtureBytes("otazky.docx");
    // Half the file drops the archive's tail, where a ZIP keeps its directory of entries.
    QTest::newRow("cut short") << docx.left(docx.size() / 2);
    QByteArray scrambled = docx;
    // indexOf finds the first occurrence of the entry name. XOR with 0x5a changes each of the 32
    // bytes from that offset on.
    const qsizetype data = scrambled.indexOf("word/document.xml") + 40;   // inside its packed data
    for (qsizetype i = data; i < data + 32; ++i)
        scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5a);
    QTest::newRow("packed data scrambled") << scrambled;
    // The four signature bytes and nothing after them.
    QTest::newRow("only the signature") << QByteArray("PK\x03\x04");
}

void TestQuestionFileReader::damagedDocuments()
{
    QFETCH(QByteArray, bytes);
    // Every row must be DamagedDocument, not NotText or UnknownEncoding, even though its contents
    // cannot be unpacked.
    QCOMPARE(decodeQuestionFile(bytes).problem, Problem::DamagedDocument);
}

// Rows give document.xml and numbering.xml bodies, the expected lines and the count of numbered
// paragraphs. The numbering part maps num 1 to a decimal list and num 2 to a bulleted one.
void TestQuestionFileReader::wordParagraphs_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QByteArray>("numbering");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("numbered");

    const QByteArray numbering = QByteArray("<w:numbering ") + kWordNs
        + "><w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"decimal\"/></w:lvl>"
          "</w:abstractNum><w:abstractNum w:abstractNumId=\"1\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"bullet\"/>"
          "</w:lvl></w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"
          "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"1\"/></w:num></w:numbering>";
    const char *numbered = "<w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr>";

    // w:tab in a run becomes a tab character. The preserved trailing blank of "Prvá " joins the
    // next run, and w:br splits the paragraph into two lines.
    QTest::newRow("runs, tab and break")
        << wordBody("<w:p><w:r><w:t>1)</w:t><w:tab/><w:t xml:space=\"preserve\">Prvá </w:t></w:r>"
                    "<w:r><w:t>otázka</w:t><w:br/><w:t>pokračuje</w:t></w:r></w:p>")
        << QByteArray() << QStringList{"1)\tPrvá otázka", "pokračuje"} << 0;
    // A w:tab inside w:tabs is a tab-stop definition in the paragraph properties and adds no
    // character.
    QTest::newRow("tab stops are no text")
        << wordBody("<w:p><w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"720\"/></w:tabs></w:pPr>"
                    "<w:r><w:t>A</w:t></w:r></w:p>")
        << QByteArray() << QStringList{"A"} << 0;
    // The bulleted paragraph gets no prefix and does not advance the numbering, so the next
    // numbered one is "2.". The count is 2.
    QTest::newRow("numbered and bulleted")
        << wordBody(QByteArray(QByteArray("<w:p>") + numbered + "<w:r><w:t>Prvá</w:t></w:r></w:p>"
                               "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"2\"/></w:numPr></w:pPr>"
                               "<w:r><w:t>bod</w:t></w:r></w:p><w:p>" + numbered
                               + "<w:r><w:t>Druhá</w:t></w:r></w:p>").constData())
        << numbering << QStringList{"1. Prvá", "bod", "2. Druhá"} << 2;
    // numId 0 turns numbering off even though a numbering part is present.
    QTest::newRow("numbering switched off")
        << wordBody("<w:p><w:pPr><w:numPr><w:numId w:val=\"0\"/></w:numPr></w:pPr><w:r><w:t>A</w:t></w:r></w:p>")
        << numbering << QStringList{"A"} << 0;
    // The old properties in w:pPrChange would number the paragraph with num 1, and w:del holds
    // deleted text. Both are ignored, so only "Nové" remains, unnumbered.
    QTest::newRow("tracked deletion and its old formatting left out")
        << wordBody("<w:p><w:pPr><w:pPrChange><w:pPr><w:numPr><w:numId w:val=\"1\"/></w:numPr></w:pPr>"
                    "</w:pPrChange></w:pPr><w:r><w:t>Nové</w:t></w:r><w:del><w:r><w:t>Staré</w:t></w:r>"
                    "</w:del></w:p>")
        << numbering << QStringList{"Nové"} << 0;
    // Cells of a row are joined by a tab, and a cell's second paragraph starts a new line. An
    // empty first cell leaves a leading tab, as in "\tPrečo?".
    QTest::newRow("table rows, cells after a tab")
        << wordBody("<w:tbl><w:tr><w:tc><w:p><w:r><w:t>1.</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>Kto?"
                    "</w:t></w:r></w:p><w:p><w:r><w:t>Kedy?</w:t></w:r></w:p></w:tc></w:tr><w:tr><w:tc><w:p/>"
                    "</w:tc><w:tc><w:p><w:r><w:t>Prečo?</w:t></w:r></w:p></w:tc></w:tr></w:tbl>")
        << QByteArray() << QStringList{"1.\tKto?", "Kedy?", "\tPrečo?"} << 0;
}

void TestQuestionFileReader::wordParagraphs()
{
    QFETCH(QByteArray, document);
    QFETCH(QByteArray, numbering);
    QFETCH(QStringList, lines);
    QFETCH(int, numbered);
    const DocumentText text = wordDocumentText(document, numbering);
    QVERIFY(text.readable);
    QCOMPARE(text.lines, lines);
    QCOMPARE(text.numberedParagraphs, numbered);
    // Cutting the last five bytes leaves the closing tags incomplete, and the result must then be
    // marked unreadable.
    QVERIFY(!wordDocumentText(document.left(document.size() - 5), numbering).readable);
}

void TestQuestionFileReader::writerParagraphs_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("numbered");

    // text:s alone is one blank and text:c="3" is three. The literal newline and spaces in the
    // source collapse to one blank, text:tab becomes a tab, and text:line-break splits the
    // paragraph into two lines.
    QTest::newRow("spans, spaces, tab, line break")
        << writerBody("<text:p>1)<text:s/>Prvá <text:span>otázka</text:span>\n   pokračuje<text:tab/>"
                      "x<text:s text:c=\"3\"/>y<text:line-break/>ďalej</text:p>")
        << QStringList{"1) Prvá otázka pokračuje\tx   y", "ďalej"} << 0;
    // Only top-level items of the list styled N get "1. " and "2. ". The nested item, the list
    // header, the item's second paragraph and the item under B keep their text unchanged, and the
    // header does not advance the count.
    QTest::newRow("numbered list, bullets and a nested level")
        << writerBody("<text:list text:style-name=\"N\"><text:list-item><text:p>Prvá</text:p>"
                      "<text:list><text:list-item><text:p>pod</text:p></text:list-item></text:list>"
                      "</text:list-item><text:list-header><text:p>nadpis</text:p></text:list-header>"
                      "<text:list-item><text:p>Druhá</text:p><text:p>ďalší odsek</text:p></text:list-item>"
                      "</text:list><text:list text:style-name=\"B\"><text:list-item><text:p>bod</text:p>"
                      "</text:list-item></text:list>")
        << QStringList{"1. Prvá", "pod", "nadpis", "2. Druhá", "ďalší odsek", "bod"} << 2;
    // Footnote bodies and annotations are dropped, so the text around them joins as "AB".
    QTest::newRow("footnotes and comments left out")
        << writerBody("<text:p>A<text:note><text:note-body><text:p>pozn</text:p></text:note-body></text:note>"
                      "<office:annotation><text:p>kom</text:p></office:annotation>B</text:p>")
        << QStringList{"AB"} << 0;
    // The two cells of the row end up on one line, joined by a tab.
    QTest::newRow("table rows, cells after a tab")
        << writerBody("<table:table><table:table-row><table:table-cell><text:p>1.</text:p></table:table-cell>"
                      "<table:table-cell><text:p>Kto?</text:p></table:table-cell></table:table-row>"
                      "</table:table>")
        << QStringList{"1.\tKto?"} << 0;
}

void TestQuestionFileReader::writerParagraphs()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    QFETCH(int, numbered);
    // The second argument is empty, and the list styles the rows use are declared inside the
    // content by writerBody.
    const DocumentText text = writerDocumentText(content, QByteArray());
    QVERIFY(text.readable);
    QCOMPARE(text.lines, lines);
    QCOMPARE(text.numberedParagraphs, numbered);
    // Five bytes short, the content is not well-formed XML and must be reported as unreadable.
    QVERIFY(!writerDocumentText(content.left(content.size() - 5), QByteArray()).readable);
}

// The Slovak letters and marks of the code page, and the bytes it has no character for.
void TestQuestionFileReader::windows1250EveryByte()
{
    // decodeWindows1250 returns a value that is dereferenced when the bytes decode and tests false
    // when a byte has no character.
    QCOMPARE(*decodeWindows1250("\x8a\x8d\x8e\x9a\x9d\x9e\xbc\xbe\xc8\xe8\xcf\xef\xd2\xf2\xc5\xe5\xc0\xe0\xd4\xf4"),
             QStringLiteral("ŠŤŽšťžĽľČčĎďŇňĹĺŔŕÔô"));
    QCOMPARE(*decodeWindows1250("\x80\x84\x93\x96\x97\xa0"), QStringLiteral("€„“–—\u00a0"));
    // Each of these bytes alone must give no result.
    for (const char undefined : {'\x81', '\x83', '\x88', '\x90', '\x98'})
        QVERIFY(!decodeWindows1250(QByteArray(1, undefined)));
}

QTEST_APPLESS_MAIN(TestQuestionFileReader)
#include "tst_question_file_reader.moc"
