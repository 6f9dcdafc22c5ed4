/*
 * Builds the captions that depend on a subject number from that subject's Roman numeral.
 */
#include "app/ui_texts.h"

namespace kvz::text {

QString romanNumeral(int k)
{
    static const char *const numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    Q_ASSERT(k >= 1 && k <= 10);
    // Debug builds stop at the assert; other builds fall back to decimal digits, so 11 gives "11".
    if (k < 1 || k > 10)
        return QString::number(k);   // never read outside the table, whatever a caller was given
    return QString::fromLatin1(numerals[k - 1]);
}

QString subjectPanelCaption(int k)
{
    return QStringLiteral(" Predmet ") + romanNumeral(k) + QStringLiteral(". ");
}

QString subjectWarningCaption(int k)
{
    // Trimming drops the panel caption's padding, so subject 9 gives "Upozornenie – Predmet IX.".
    return kWarningCaption + QStringLiteral(" – ") + subjectPanelCaption(k).trimmed();
}

QString questionButtonCaption(int k)
{
    return QStringLiteral("Otázky ") + romanNumeral(k) + QStringLiteral(". zadať/upraviť");
}

} // namespace kvz::text
