#pragma once

#include "app/generator_state.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

namespace kvz {

// One subject of the generator as the user sees it: the three edits, the
// Active box, the history list and the number shown in its label.
struct GeneratorSubject
{
    QString name;
    QString from;
    QString to;
    bool active = true;
    QStringList history;   // the history list's items in list order
    QString shownNumber;   // the number label's text; the file does not keep it

    bool operator==(const GeneratorSubject &) const = default;
};

// The open generator: everything its file and its recovery copy hold, and the
// file it belongs to. The main window shows it and edits it through the
// setters; the objects behind the commands read it.
//
// Every setter announces a change of value, and only a change: the signal of
// its own family, then changed(). While a generator is open, a change of what
// the file keeps (subjects without their shown number, options, question
// texts) marks it modified; the title marks it, and New, Close, Open and the
// close query offer to save only then. Save, Open and New mark it saved.
//
// Names the program's documents use:
//
//   MENOSUBORUKVZ   the remembered file name       fileName()
//   OPEN            a generator is open            isOpen()
//   RadioButton1    repetition allowed             repetitionAllowed()
//   RadioButton3..RadioButton12   subject count    subjectCount()
//   CheckBox11      show the question texts        showTexts()
//   subject k's edits, box, label and list         subject(k)
//   C, CC, ... / AA, AB, ...   no-repeat cycles    state().draw(k)
//   OTAZKYX, KON    question texts and counts      state().OTAZKYX, state().kon(k)
class Generator : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // ---- options
    bool repetitionAllowed() const { return m_repetitionAllowed; }
    void setRepetitionAllowed(bool allowed);
    bool showTexts() const { return m_showTexts; }
    void setShowTexts(bool show);
    int subjectCount() const { return m_subjectCount; }   // 1..10
    void setSubjectCount(int count);

    // ---- subjects, k = 1..10
    const GeneratorSubject &subject(int k) const { return m_subjects[static_cast<size_t>(k - 1)]; }
    void setName(int k, const QString &name);
    void setFrom(int k, const QString &from);
    void setTo(int k, const QString &to);
    void setActive(int k, bool active);
    void setShownNumber(int k, const QString &number);
    // The whole history list anew (Open, a restore, CLEAR, New).
    void setHistory(int k, const QStringList &history);
    // Lines added at the end of the list (a STOP).
    void appendHistory(int k, const QStringList &lines);
    // The last line of a non-empty list becomes `line` (a STOP of layout A).
    void replaceLastHistoryLine(int k, const QString &line);

    // ---- what the draw loop and the question texts work with. Whoever
    // changes the question texts through it says so with questionTextsStored().
    GeneratorState &state() { return m_state; }
    const GeneratorState &state() const { return m_state; }
    void questionTextsStored(int k);

    // ---- the file
    bool isOpen() const { return m_state.OPEN; }
    void setOpen(bool open);
    const QString &fileName() const { return m_fileName; }   // empty until the first Save or Open
    void setFileName(const QString &fileName);
    // When the file was saved, as Save wrote or Open read it; invalid before.
    const QDateTime &saveMoment() const { return m_saveMoment; }
    void setSaveMoment(const QDateTime &moment);

    bool isModified() const { return m_modified; }
    // Something the file keeps changed by other means than the setters.
    void markModified();
    // The generator matches its file (Save wrote it, Open read it), holds New's
    // defaults, or is gone (Close).
    void markSaved();

signals:
    void optionsChanged();
    // Subject k's name, range, Active box or shown number changed.
    void subjectChanged(int k);
    void historyReset(int k);
    void historyAppended(int k, const QStringList &lines);
    void historyLastReplaced(int k, const QString &line);
    void questionTextsChanged(int k);
    void openChanged(bool open);
    void fileNameChanged(const QString &fileName);
    void saveMomentChanged(const QDateTime &moment);
    // isModified() has become `modified`.
    void modifiedChanged(bool modified);
    // Any of the above but the modified flag.
    void changed();

private:
    GeneratorSubject &subjectAt(int k) { return m_subjects[static_cast<size_t>(k - 1)]; }
    template<typename T>
    void setOption(T &option, const T &value);
    // A field the file keeps.
    template<typename T>
    void setSubjectField(int k, T GeneratorSubject::*field, const T &value);
    // A value the file keeps changed: marks it modified while open, then changed().
    void keptValueChanged();
    void setModified(bool modified);

    bool m_repetitionAllowed = false;
    bool m_showTexts = false;
    int m_subjectCount = 4;
    std::array<GeneratorSubject, kSubjects> m_subjects{};
    GeneratorState m_state;
    QString m_fileName;
    QDateTime m_saveMoment;
    bool m_modified = false;
};

} // namespace kvz
