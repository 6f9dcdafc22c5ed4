#pragma once

#include <QRect>

#include "app/generator_constants.h"

#include <array>

class QString;

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kvz {

// The controls of one subject on the main window.
struct SubjectControls
{
    QGroupBox *panel = nullptr;
    QLineEdit *nameEdit = nullptr;
    QLineEdit *fromEdit = nullptr;
    QLineEdit *toEdit = nullptr;
    QCheckBox *activeBox = nullptr;
    QLabel *numberLabel = nullptr;
    QGroupBox *numberPanel = nullptr;
    QListWidget *historyList = nullptr;
    QGroupBox *rangePanel = nullptr;
    QPushButton *questionButton = nullptr;
    QRadioButton *countButton = nullptr;   // selects exactly k subjects
};

// Object names of subject k's controls (the subject-to-control map).
struct SubjectControlNames
{
    const char *panel;
    const char *nameEdit;
    const char *fromEdit;
    const char *toEdit;
    const char *activeBox;
    const char *numberLabel;
    const char *numberPanel;
    const char *historyList;
    const char *rangePanel;
    const char *questionButton;
    const char *countButton;
    const char *countLabel;   // the digit label above the count button
};

inline constexpr std::array<SubjectControlNames, kSubjects> kSubjectControlNames = {{
    {"GroupBox1", "Edit3", "Edit1", "Edit2", "CheckBox1", "Label1", "GroupBox6", "ListBox1", "GroupBox20", "Button6", "RadioButton3", "Label49"},
    {"GroupBox4", "Edit6", "Edit4", "Edit5", "CheckBox2", "Label8", "GroupBox7", "ListBox2", "GroupBox25", "Button5", "RadioButton4", "Label11"},
    {"GroupBox8", "Edit9", "Edit7", "Edit8", "CheckBox3", "Label25", "GroupBox9", "ListBox3", "GroupBox26", "Button7", "RadioButton5", "Label12"},
    {"GroupBox10", "Edit12", "Edit10", "Edit11", "CheckBox4", "Label30", "GroupBox11", "ListBox4", "GroupBox27", "Button8", "RadioButton6", "Label14"},
    {"GroupBox12", "Edit15", "Edit13", "Edit14", "CheckBox5", "Label35", "GroupBox13", "ListBox5", "GroupBox28", "Button9", "RadioButton7", "Label15"},
    {"GroupBox14", "Edit18", "Edit16", "Edit17", "CheckBox6", "Label40", "GroupBox15", "ListBox6", "GroupBox29", "Button10", "RadioButton8", "Label16"},
    {"GroupBox16", "Edit21", "Edit19", "Edit20", "CheckBox7", "Label45", "GroupBox17", "ListBox7", "GroupBox30", "Button11", "RadioButton9", "Label17"},
    {"GroupBox18", "Edit24", "Edit22", "Edit23", "CheckBox8", "Label50", "GroupBox19", "ListBox8", "GroupBox31", "Button12", "RadioButton10", "Label18"},
    {"GroupBox21", "Edit27", "Edit25", "Edit26", "CheckBox9", "Label55", "GroupBox22", "ListBox9", "GroupBox32", "Button13", "RadioButton11", "Label19"},
    {"GroupBox23", "Edit30", "Edit28", "Edit29", "CheckBox10", "Label60", "GroupBox24", "ListBox10", "GroupBox33", "Button14", "RadioButton12", "Label20"},
}};

// What assistive technology calls subject k's controls: the subject and the
// part, "Predmet II. – od", with a description where the name alone does not
// say enough. The captions on screen stay as they are.
struct AccessibleText
{
    const char16_t *part;          // empty for the subject panel itself
    const char16_t *description;   // empty when the name says it all
};

struct SubjectAccessibleTexts
{
    AccessibleText panel;
    AccessibleText nameEdit;
    AccessibleText fromEdit;
    AccessibleText toEdit;
    AccessibleText activeBox;
    AccessibleText numberLabel;
    AccessibleText numberPanel;
    AccessibleText historyList;
    AccessibleText rangePanel;
    AccessibleText questionButton;
    AccessibleText questionText;   // the subject's band in the results window
};

inline constexpr SubjectAccessibleTexts kSubjectAccessibleTexts = {
    {u"", u""},
    {u"názov", u"Názov predmetu"},
    {u"od", u"Najmenšie číslo otázky, ktoré sa môže vyžrebovať"},
    {u"do", u"Najväčšie číslo otázky, ktoré sa môže vyžrebovať"},
    {u"aktívny", u"Predmet sa zúčastňuje žrebovania"},
    {u"číslo otázky", u""},
    {u"zobrazenie čísla", u""},
    {u"história", u"Doteraz vyžrebované čísla otázok"},
    {u"rozsah otázok", u""},
    {u"otázky zadať/upraviť", u"Otvorí znenie otázok predmetu"},
    {u"znenie otázky", u""},
};

// "Predmet II." for an empty part, else "Predmet II. – od".
QString subjectAccessibleName(int k, const AccessibleText &text);
// "Počet predmetov 3": the name of count button k.
QString countButtonAccessibleName(int k);

class ScaledLayout;

// Builds subject k's panel (without its count button) as a child of `parent`,
// placed at `panel` (design pixels of the parent) through `layout`.
SubjectControls buildSubjectPanel(int k, QWidget *parent, QRect panel, ScaledLayout &layout);

} // namespace kvz
