#pragma once

#include "app/bounded_file.h"

#include <QString>
#include <QStringList>
#include <utility>

namespace kvz {

// The text of a word-processor document as lines for the question editor: each
// paragraph a line; the cells of a table row on one line, separated by tabs, so
// that a row "1." | "wording" stays one numbered question.
// What a document holds for the question editor.
struct DocumentText
{
    bool readable = false;     // false when its XML is broken
    bool tooLarge = false;     // its text would be longer than a question list may be
    QStringList lines;
    int numberedParagraphs = 0;
};

// The text is bounded like a plain question list: past kLargestText characters
// (a line end counts as one) nothing more is taken and full() says so, so that
// a small document that repeats blanks, entities or numbers cannot grow into a
// large text.
class DocumentLines
{
public:
    static constexpr qsizetype kLargestText = kLargestQuestionList;


    void beginParagraph();
    // The paragraph just begun is numbered automatically at the top level of a
    // list: "N. " goes before its text, N counting such paragraphs through the
    // whole document. A paragraph gets one number however often it is marked.
    void markNumbered();
    void append(QStringView text);
    void endParagraph();

    void beginRow();
    void beginCell();
    void endRow();

    // Paragraphs that carried automatic numbering.
    int numberedParagraphs() const { return m_numbered; }
    QStringList lines() const { return m_lines; }
    // The text grew past kLargestText: the rest of the document is of no use.
    bool full() const { return m_full; }
    DocumentText text() const { return {true, m_full, m_full ? QStringList() : m_lines, m_numbered}; }

private:
    struct Row
    {
        QString text;
        int cells = 0;
        bool cellStarted = false;   // the current cell has had a paragraph

        void add(const QString &paragraph);
    };

    // Counts `characters` more of text; false once the text is too long.
    bool take(qsizetype characters);

    QStringList m_lines;
    QString m_paragraph;
    bool m_paragraphNumbered = false;
    int m_depth = 0;   // paragraphs inside paragraphs (text boxes) end on lines of their own
    QList<std::pair<QString, bool>> m_outer;   // the paragraphs around, and whether each is numbered
    qsizetype m_size = 0;
    bool m_full = false;
    QList<Row> m_rows;
    int m_numbered = 0;
};

} // namespace kvz
