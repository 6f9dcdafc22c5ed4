#pragma once

class QLabel;

namespace kvz {

// Teaches assistive technology what some of the program's widgets are, where
// the widget class alone says something else:
// - a label marked as a link is a link that can be pressed;
// - a label marked as a result keeps its accessible name and offers the text
//   it shows as its description ("Predmet II. – číslo otázky", "7").
// Safe to call more than once.
void installAccessibleRoles();

// The label acts as a link: it takes keyboard focus and reports the role Link.
// Pressing it (through assistive technology) sends it a Space key.
void markAsLink(QLabel *label);

// The label shows a result; its accessible name says what the result is.
void markAsResult(QLabel *label);

} // namespace kvz
