#include "files/kvz_file_name.h"

#include "files/file_texts.h"

namespace kvz {

namespace {

// Plain ASCII folding, so that no other letter (the Kelvin sign folds to "k")
// passes for one of ".kvz".
bool equalsIgnoringAsciiCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x >= u'A' && x <= u'Z')
            x = char16_t(x - u'A' + u'a');
        if (y >= u'A' && y <= u'Z')
            y = char16_t(y - u'A' + u'a');
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

QString withKvzExtension(const QString &chosen)
{
    const QString &extension = text::kKvzExtension;
    if (chosen.size() >= extension.size()
        && equalsIgnoringAsciiCase(QStringView(chosen).right(extension.size()), extension))
        return chosen;
    return chosen + extension;
}

} // namespace kvz
