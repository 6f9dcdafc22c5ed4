#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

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

// The lines of the protocol, in the order they are drawn.
QList<ProtocolLine> protocolLines(const ProtocolSource &source);

// The history lines of one subject: the entries joined with "," after
// "Sled otázok: ", broken only after the entry that brings a line to
// kSequenceLineBytes; every following line starts with one blank. The last line
// is always present, so a break after the last entry leaves a line " ".
QStringList sequenceLines(const QStringList &history);

// The time of printing as the protocol shows it: short date, a blank, long time.
QString printMomentText(const QDateTime &moment, const QLocale &locale = QLocale::system());

} // namespace kvz
