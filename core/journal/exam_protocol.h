#pragma once

#include "journal/journal_entry.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace kvz {

// The header of the exam protocol, as the board filled it in.
struct ProtocolHeader
{
    QString school;
    QString exam;
    QString className;
    QString date;
    QString chair;
    QStringList members;

    bool isEmpty() const;
    QJsonObject toJson() const;
    static ProtocolHeader fromJson(const QJsonObject &object);
    bool operator==(const ProtocolHeader &) const = default;
};

// One subject of one draw.
struct ProtocolPick
{
    QString subject;     // "II. Matematika"
    QString number;
    QString question;    // the whole question text, or empty when the subject has none
};

// A line of the protocol's table: a draw, or an event told in words (a new
// cycle, the lists emptied, a file opened).
struct ProtocolRow
{
    QString time;        // "9:31:07"
    QString candidate;   // draws only; may be empty
    QList<ProtocolPick> picks;   // draws only
    QString event;       // events only
};

struct ExamProtocol
{
    ProtocolHeader header;
    QList<ProtocolRow> rows;
    int draws = 0;
    QString warning;          // what did not match when the file was opened; empty when all did
    QByteArray fingerprint;   // SHA-256 of the journal's last entry
    int fingerprintEntry = 0; // that entry's number
};

// The protocol of a journal's entries: every draw in order, with the cycle
// starts and the events that changed the lists told in words, and the last
// header the journal holds.
ExamProtocol examProtocolOf(const QList<JournalEntry> &entries);

} // namespace kvz
