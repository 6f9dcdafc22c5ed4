#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace kvz {

enum class Picture { Logo, Envelope, Slip };

// A label named `objectName` at `geometry` showing `picture` scaled into it
// with its proportions kept, drawn for the screen's device pixel ratio.
QLabel *pictureLabel(QWidget *parent, const QString &objectName, QRect geometry, Picture picture);

} // namespace kvz
