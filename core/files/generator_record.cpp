/*
 * Turns a subject-count text into its number by exact match against each decimal text
 * 1..kSubjects.
 */
#include "files/generator_record.h"

namespace kvz {

std::optional<int> subjectCountFromText(QByteArrayView text)
{
    for (int count = 1; count <= kSubjects; ++count)
        if (text == QByteArray::number(count))
            return count;
    return std::nullopt;
}

} // namespace kvz
