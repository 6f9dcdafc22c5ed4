#pragma once

#include "app/style_table.h"

#include <QString>
#include <QWidget>
#include <type_traits>

namespace kvz {

// Gives `object` its control name and, for a widget, the caption that assistive tools read.
template<typename W>
W *named(W *object, const QString &name, const QString &accessibleName = {})
{
    object->setObjectName(name);
    if constexpr (std::is_base_of_v<QWidget, W>) {
        if (!accessibleName.isEmpty())
            object->setAccessibleName(accessibleName);
    }
    return object;
}

} // namespace kvz
