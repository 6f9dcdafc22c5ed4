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

void DocumentLines::beginParagraph()
{
    if (m_depth > 0)
        m_outer.append(m_paragraph);
    ++m_depth;
    m_paragraph.clear();
}

void DocumentLines::markNumbered()
{
    if (m_depth == 0)
        return;
    ++m_numbered;
    m_paragraph.prepend(QString::number(m_numbered) + QStringLiteral(". "));
}

void DocumentLines::append(QStringView text)
{
    if (m_depth > 0)
        m_paragraph += text;
}

void DocumentLines::endParagraph()
{
    if (m_depth == 0)
        return;
    --m_depth;
    if (!m_rows.isEmpty()) {
        m_rows.last().add(m_paragraph);
    } else {
        m_lines.append(m_paragraph.split(u'\n'));   // line breaks inside the paragraph
    }
    m_paragraph = m_depth > 0 && !m_outer.isEmpty() ? m_outer.takeLast() : QString();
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
    if (m_rows.isEmpty())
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
