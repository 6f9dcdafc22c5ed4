#pragma once

#include <QString>

namespace kvz {

// The name Save writes to: the chosen name when its last four characters are
// ".kvz" in any mix of letter case, else the chosen name followed by ".kvz".
QString withKvzExtension(const QString &chosen);

} // namespace kvz
