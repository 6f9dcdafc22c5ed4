#include "results/document_lines.h"

namespace kvz {

// A cell's first paragraph follows the cell before it after a tab; its further
// paragraphs begin lines of their own.
void DocumentLines::Row::add(const QString &paragraph)
{
    if (cellStarted)
        text += u'\n';
    else if (cells > 1)
        text += u'\t';
    text += paragraph;
    cellStarted = true;
}

bool DocumentLines::take(qsizetype characters)
{
    m_size += characters;
    if (m_size > kLargestText)
        m_full = true;
    return !m_full;
}

void DocumentLines::beginParagraph()
{
    if (m_depth > 0)
        m_outer.append({m_paragraph, m_paragraphNumbered});
    ++m_depth;
    m_paragraph.clear();
    m_paragraphNumbered = false;
}

void DocumentLines::markNumbered()
{
    if (m_depth == 0 || m_paragraphNumbered)
        return;
    const QString number = QString::number(m_numbered + 1) + QStringLiteral(". ");
    if (!take(number.size()))
        return;
    ++m_numbered;
    m_paragraphNumbered = true;
    m_paragraph.prepend(number);
}

void DocumentLines::append(QStringView text)
{
    if (m_depth > 0 && take(text.size()))
        m_paragraph += text;
}

void DocumentLines::endParagraph()
{
    if (m_depth == 0 || !take(1))
        return;
    --m_depth;
    if (!m_rows.isEmpty()) {
        m_rows.last().add(m_paragraph);
    } else {
        m_lines.append(m_paragraph.split(u'\n'));   // line breaks inside the paragraph
    }
    const auto outer = m_depth > 0 && !m_outer.isEmpty() ? m_outer.takeLast() : std::pair<QString, bool>();
    m_paragraph = outer.first;
    m_paragraphNumbered = outer.second;
}

void DocumentLines::beginRow()
{
    m_rows.append(Row());
}

void DocumentLines::beginCell()
{
    if (m_rows.isEmpty())
        return;
    ++m_rows.last().cells;
    m_rows.last().cellStarted = false;
}

void DocumentLines::endRow()
{
    if (m_rows.isEmpty() || !take(1))
        return;
    const Row row = m_rows.takeLast();
    if (row.cells == 0 && row.text.isEmpty())
        return;
    // A table inside a cell: its rows are paragraphs of the outer cell.
    if (!m_rows.isEmpty()) {
        m_rows.last().add(row.text);
        return;
    }
    m_lines.append(row.text.split(u'\n'));
}

} // namespace kvz
