/*
 * Stores the modified flag and emits changed() only when its value flips.
 */
#include "app/unsaved_changes.h"

namespace kvz {

void UnsavedChanges::setModified(bool modified)
{
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit changed(modified);
}

} // namespace kvz
