#pragma once

#include "app/generator_constants.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace kvz {

// The controls of the main window's settings panel ("Nastavenia").
struct SettingsControls
{
    QGroupBox *GroupBox2 = nullptr;      // the panel
    QRadioButton *RadioButton1 = nullptr;   // repetition allowed
    QRadioButton *RadioButton2 = nullptr;   // repetition forbidden
    QCheckBox *CheckBox11 = nullptr;     // show the question texts after STOP
    QGroupBox *GroupBox5 = nullptr;      // the subject count
    std::array<QLabel *, kSubjects> countLabels{};   // the digit above count button k, at k - 1
};

} // namespace kvz
