#pragma once

#include <QObject>

namespace kvz {

// Whether the open generator has changed since the last Save, Open or New:
// the window's title marks it, and New, Close, Open and the close query offer
// to save only then.
class UnsavedChanges : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool isModified() const { return m_modified; }
    // Something the generator file keeps has changed.
    void markModified() { setModified(true); }
    // The generator matches its file (Save wrote it, Open read it), holds New's
    // defaults, or is gone (Close).
    void markSaved() { setModified(false); }

signals:
    // isModified() has become `modified`.
    void changed(bool modified);

private:
    void setModified(bool modified);

    bool m_modified = false;
};

} // namespace kvz
