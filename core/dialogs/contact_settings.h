#pragma once

#include <QString>

// The rights holder's contact data, shown in the contact and terms windows.
// Placeholder values until the real ones are known; change them here only.
namespace kvz::contact {

inline const QString kRightsHolder = QStringLiteral("Tarvelon s. r. o.");
inline const QString kAddressLine1 = QStringLiteral("Ukážková 1");          // street and number
inline const QString kAddressLine2 = QStringLiteral("000 00 Vzorovo");      // postcode and town
inline const QString kAddressLine3 = QStringLiteral("Slovenská republika"); // country
inline const QString kRegistrationNumber = QStringLiteral("00 000 000");    // IČO
inline const QString kTaxNumber = QStringLiteral("0000000000");             // DIČ
inline const QString kPhone = QStringLiteral("+421 000 000 000");
inline const QString kEmail = QStringLiteral("kvz@example.com");
inline const QString kVersionYear = QStringLiteral("2026");

} // namespace kvz::contact
