#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

namespace kvz {

// What the protocol prints of one subject, as its controls show it.
struct ProtocolSubject
{
    QString panelCaption;   // " Predmet I. "
    QString name;           // the name edit
    QString rangeCaption;   // " otázky "
    QString from;           // the from edit, as typed
    QString to;             // the to edit, as typed
    QStringList history;    // the history list's items, top to bottom
};

// The window texts the protocol is made of, read at the moment of printing.
struct ProtocolSource
{
    QString title;               // the main window's title
    QString savedAt;             // the status bar's second panel; may be empty
    QString printedAt;           // see printMomentText()
    QString settingsCaption;     // " Nastavenie "
    QString repetitionCaption;   // the caption of the selected repetition button
    QString countCaption;        // " Počet predmetov "
    QString countDigit;          // the digit label above the selected count button
    QList<ProtocolSubject> subjects;   // subjects I, II, ... in use, in order
};

// One printed line. Slot 0 is the first line of the page; each further slot is
// one line height lower.
struct ProtocolLine
{
    int slot = 0;
    QString text;

    friend bool operator==(const ProtocolLine &, const ProtocolLine &) = default;
};

// A history line is printed as soon as it reaches this many UTF-8 bytes.
inline constexpr qsizetype kSequenceLineBytes = 120;

// Whether a line fits the printable width of the paper; the printer measures it
// in its font. An empty test lets every line fit.
using LineFits = std::function<bool(const QString &line)>;

// The lines of the protocol, in the order they are drawn.
QList<ProtocolLine> protocolLines(const ProtocolSource &source, const LineFits &fits = {});

// The history lines of one subject: the entries joined with "," after
// "Sled otázok: ", broken after the entry that brings a line to
// kSequenceLineBytes, and before an entry that would carry the line past the
// paper's width; every following line starts with one blank. A layout-A item
// ("12,5,-,7,") is broken between its own comma-terminated entries too, never
// inside one. The last line is always present, so a break by length after the
// last entry leaves a line " ".
QStringList sequenceLines(const QStringList &history, const LineFits &fits = {});

// The lines shared out on pages of `slotsPerPage` slots each, with slots counted
// from the top of their page. A line that does not fit on the current page
// begins the next one at its top slot; the empty slots before it are dropped.
QList<QList<ProtocolLine>> protocolPages(const QList<ProtocolLine> &lines, int slotsPerPage);

// The time of printing as the protocol shows it: short date, a blank, long time.
QString printMomentText(const QDateTime &moment, const QLocale &locale = QLocale::system());

} // namespace kvz
