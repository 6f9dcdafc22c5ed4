#pragma once

#include <QString>

// Why a file could not be read, whatever the program wanted from it: the
// reasons that follow a file's name ("Súbor „…“ sa nedá prečítať: <reason>").
namespace kvz::read_text {

// %1 the file's full path, %2 the reason.
inline const QString kFileNotRead = QStringLiteral("Súbor „%1“ sa nedá prečítať: %2");

inline const QString kReasonMissing = QStringLiteral("súbor neexistuje.");
inline const QString kReasonFolder = QStringLiteral("je to priečinok, nie súbor.");
inline const QString kReasonNotRegular = QStringLiteral(
    "nie je to bežný súbor, ale zariadenie, rúra (FIFO) alebo iný osobitný súbor; program z neho nečíta.");
inline const QString kReasonLinkNotRegular = QStringLiteral(
    "je to odkaz na zariadenie, rúru (FIFO) alebo iný osobitný súbor, nie na bežný súbor; program z neho nečíta.");
inline const QString kReasonDenied = QStringLiteral("nemáte povolenie čítať tento súbor.");
// Without a full stop: the system's words may follow in parentheses.
inline const QString kReasonReadFailed = QStringLiteral("súbor sa nepodarilo prečítať");
// %1 what the file was to be (one of the kKind... texts), %2 its size, %3 the most it may have, both in kB or MB.
inline const QString kReasonTooLarge = QStringLiteral("súbor je príliš veľký na %1 (má %2, najviac %3).");

// What a file was to be, after "príliš veľký na".
inline const QString kKindGeneratorFile = QStringLiteral("súbor generátora");
inline const QString kKindRecoveryCopy = QStringLiteral("zálohu generátora");
inline const QString kKindQuestionList = QStringLiteral("zoznam otázok");
inline const QString kKindDocument = QStringLiteral("dokument so zoznamom");
inline const QString kKindClassList = QStringLiteral("zoznam triedy");
inline const QString kKindJournal = QStringLiteral("denník žrebovania");
inline const QString kKindProgramList = QStringLiteral("zoznam, ktorý si program vedie");

// Sizes: %1 a whole number.
inline const QString kKilobytes = QStringLiteral("%1 kB");
inline const QString kMegabytes = QStringLiteral("%1 MB");

} // namespace kvz::read_text
