/*
 * Setters for a generator's options, subject fields, histories and file state. Most of them do
 * nothing when the value is already held. A change to kept content (options, subject fields,
 * histories, question texts) goes through keptValueChanged, which marks the generator modified
 * only while it is open and emits changed in either case. The open state, file name, save moment
 * and shown numbers emit their own signal and changed without touching the modified flag.
 * modifiedChanged fires only when that flag actually flips.
 */
#include "app/generator.h"

namespace kvz {

namespace {

// `field` := `value`; true when that changed it.
template<typename T>
bool assign(T &field, const T &value)
{
    // Comparing first lets every caller skip its signals when nothing changed, so setting the same
    // value again emits nothing.
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

void Generator::setRepetitionAllowed(bool allowed)
{
    setOption(m_repetitionAllowed, allowed);
}

void Generator::setShowTexts(bool show)
{
    setOption(m_showTexts, show);
}

void Generator::setSubjectCount(int count)
{
    // The assert holds only in debug builds; in a release build an out-of-range count is stored as
    // given.
    Q_ASSERT(count >= 1 && count <= kSubjects);
    setOption(m_subjectCount, count);
}

template<typename T>
void Generator::setOption(T &option, const T &value)
{
    if (!assign(option, value))
        return;
    // optionsChanged comes before keptValueChanged, so listeners see the options change before
    // modifiedChanged and changed.
    emit optionsChanged();
    keptValueChanged();
}

void Generator::setName(int k, const QString &name)
{
    setSubjectField(k, &GeneratorSubject::name, name);
}

void Generator::setFrom(int k, const QString &from)
{
    setSubjectField(k, &GeneratorSubject::from, from);
}

void Generator::setTo(int k, const QString &to)
{
    setSubjectField(k, &GeneratorSubject::to, to);
}

void Generator::setActive(int k, bool active)
{
    setSubjectField(k, &GeneratorSubject::active, active);
}

void Generator::setShownNumber(int k, const QString &number)
{
    // Unlike the other subject fields, this emits changed without keptValueChanged, so it never
    // marks the generator modified.
    if (!assign(subjectAt(k).shownNumber, number))
        return;
    emit subjectChanged(k);
    emit changed();
}

template<typename T>
void Generator::setSubjectField(int k, T GeneratorSubject::*field, const T &value)
{
    if (!assign(subjectAt(k).*field, value))
        return;
    emit subjectChanged(k);
    keptValueChanged();
}

void Generator::setHistory(int k, const QStringList &history)
{
    if (!assign(subjectAt(k).history, history))
        return;
    // Replacing the whole history emits historyReset rather than historyAppended.
    emit historyReset(k);
    keptValueChanged();
}

void Generator::appendHistory(int k, const QStringList &lines)
{
    // An empty append is skipped, so it neither signals nor marks the generator modified.
    if (lines.isEmpty())
        return;
    subjectAt(k).history.append(lines);
    emit historyAppended(k, lines);
    keptValueChanged();
}

void Generator::replaceLastHistoryLine(int k, const QString &line)
{
    QStringList &history = subjectAt(k).history;
    Q_ASSERT(!history.isEmpty());
    // The runtime check keeps a release build, where the assert is gone, from calling last() on an
    // empty list.
    if (history.isEmpty() || !assign(history.last(), line))
        return;
    emit historyLastReplaced(k, line);
    keptValueChanged();
}

void Generator::questionTextsStored(int k)
{
    // No value is compared here, so each call signals and, while the generator is open, marks it
    // modified.
    emit questionTextsChanged(k);
    keptValueChanged();
}

void Generator::setOpen(bool open)
{
    // m_state.OPEN gates keptValueChanged, so changes made before setOpen(true) do not mark the
    // generator modified.
    if (!assign(m_state.OPEN, open))
        return;
    emit openChanged(open);
    emit changed();
}

void Generator::setFileName(const QString &fileName)
{
    if (!assign(m_fileName, fileName))
        return;
    emit fileNameChanged(fileName);
    emit changed();
}

void Generator::setSaveMoment(const QDateTime &moment)
{
    if (!assign(m_saveMoment, moment))
        return;
    emit saveMomentChanged(moment);
    emit changed();
}

void Generator::markModified()
{
    setModified(true);
}

void Generator::markSaved()
{
    setModified(false);
}

void Generator::keptValueChanged()
{
    if (m_state.OPEN)
        setModified(true);
    emit changed();
}

void Generator::setModified(bool modified)
{
    if (!assign(m_modified, modified))
        return;
    emit modifiedChanged(modified);
}

} // namespace kvz
