#pragma once

#include <QString>

// The manual documents and where the program looks for them.
namespace kvz::dialog_text {

inline const QString kManualPdf = QStringLiteral("KVZ_Manual.pdf");
inline const QString kManualChm = QStringLiteral("KVZ_Manual.chm");
inline const QString kHelpFolder = QStringLiteral("help");

} // namespace kvz::dialog_text
