#pragma once

#include <QString>
#include <QStringList>

namespace kvz {

// The text of a word-processor document as lines for the question editor: each
// paragraph a line; the cells of a table row on one line, separated by tabs, so
// that a row "1." | "wording" stays one numbered question.
// What a document holds for the question editor.
struct DocumentText
{
    bool readable = false;     // false when its XML is broken
    QStringList lines;
    int numberedParagraphs = 0;
};

class DocumentLines
{
public:
    void beginParagraph();
    // The paragraph just begun is numbered automatically at the top level of a
    // list: "N. " goes before its text, N counting such paragraphs through the
    // whole document.
    void markNumbered();
    void append(QStringView text);
    void endParagraph();

    void beginRow();
    void beginCell();
    void endRow();

    // Paragraphs that carried automatic numbering.
    int numberedParagraphs() const { return m_numbered; }
    QStringList lines() const { return m_lines; }
    DocumentText text() const { return {true, m_lines, m_numbered}; }

private:
    struct Row
    {
        QString text;
        int cells = 0;
        bool cellStarted = false;   // the current cell has had a paragraph

        void add(const QString &paragraph);
    };

    QStringList m_lines;
    QString m_paragraph;
    int m_depth = 0;   // paragraphs inside paragraphs (text boxes) end on lines of their own
    QList<QString> m_outer;
    QList<Row> m_rows;
    int m_numbered = 0;
};

} // namespace kvz
