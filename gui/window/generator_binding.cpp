// The main window's controls and the generator follow each other. What the
// user types, ticks or selects goes to the generator's setters, and so do the
// changes the program still makes to the controls; every change of the
// generator shows in its controls. The generator decides whether a change
// marks it modified; the title's mark follows.
#include "window/tform1.h"

#include "app/style_table.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScopedValueRollback>

using namespace kvz;

namespace {

// Items first..last of the list; all of them by default.
QStringList listTexts(const QListWidget *list, int first = 0, int last = -1)
{
    if (last < 0)
        last = list->count() - 1;
    QStringList texts;
    texts.reserve(last - first + 1);
    for (int i = first; i <= last; ++i)
        texts << list->item(i)->text();
    return texts;
}

void scrollToLast(QListWidget *list)
{
    if (list->count() > 0)
        list->scrollToItem(list->item(list->count() - 1), QAbstractItemView::PositionAtTop);
}

// A text the generator changed shows from its beginning, also when it is
// wider than the edit. A text typed stays as it is.
void showText(QLineEdit *edit, const QString &text)
{
    if (edit->text() == text)
        return;
    edit->setText(text);
    edit->setCursorPosition(0);
}

} // namespace

void TForm1::bindGenerator()
{
    Generator &g = m_generator;

    // The generator starts with what the controls show.
    g.setRepetitionAllowed(m_settings.RadioButton1->isChecked());
    g.setShowTexts(m_settings.CheckBox11->isChecked());
    g.setSubjectCount(subjectCount());
    for (int k = 1; k <= kSubjects; ++k) {
        const SubjectControls &s = subject(k);
        g.setName(k, s.nameEdit->text());
        g.setFrom(k, s.fromEdit->text());
        g.setTo(k, s.toEdit->text());
        g.setActive(k, s.activeBox->isChecked());
        g.setShownNumber(k, s.numberLabel->text());
        g.setHistory(k, listTexts(s.historyList));
    }

    // ---- the controls to the generator; not while the generator is shown in them
    const bool &showing = m_showingGenerator;
    for (int k = 1; k <= kSubjects; ++k) {
        const SubjectControls &s = subject(k);
        connect(s.nameEdit, &QLineEdit::textChanged, &g, [&, k](const QString &t) {
            if (!showing)
                g.setName(k, t);
        });
        connect(s.fromEdit, &QLineEdit::textChanged, &g, [&, k](const QString &t) {
            if (!showing)
                g.setFrom(k, t);
        });
        connect(s.toEdit, &QLineEdit::textChanged, &g, [&, k](const QString &t) {
            if (!showing)
                g.setTo(k, t);
        });
        connect(s.activeBox, &QCheckBox::toggled, &g, [&, k](bool on) {
            if (!showing)
                g.setActive(k, on);
        });
        connect(s.countButton, &QRadioButton::toggled, &g, [&, k](bool on) {
            if (!showing && on)
                g.setSubjectCount(k);
        });
        QListWidget *list = s.historyList;
        const QAbstractItemModel *model = list->model();
        const auto wholeList = [&, k, list] {
            if (!showing)
                g.setHistory(k, listTexts(list));
        };
        connect(model, &QAbstractItemModel::rowsInserted, &g, [&, k, list](const QModelIndex &, int first, int last) {
            if (showing)
                return;
            if (first == g.subject(k).history.size())
                g.appendHistory(k, listTexts(list, first, last));
            else
                g.setHistory(k, listTexts(list));
        });
        connect(model, &QAbstractItemModel::dataChanged, &g,
                [&, k, list](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                    if (showing)
                        return;
                    const int last = list->count() - 1;
                    if (topLeft.row() == last && bottomRight.row() == last && last + 1 == g.subject(k).history.size())
                        g.replaceLastHistoryLine(k, list->item(last)->text());
                    else
                        g.setHistory(k, listTexts(list));
                });
        connect(model, &QAbstractItemModel::rowsRemoved, &g, wholeList);
        connect(model, &QAbstractItemModel::modelReset, &g, wholeList);
    }
    const auto options = [&] {
        if (showing)
            return;
        g.setRepetitionAllowed(m_settings.RadioButton1->isChecked());
        g.setShowTexts(m_settings.CheckBox11->isChecked());
    };
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{m_settings.RadioButton1, m_settings.RadioButton2,
                                                                         m_settings.CheckBox11})
        connect(b, &QAbstractButton::toggled, &g, options);

    // ---- the generator to the controls
    connect(&g, &Generator::subjectChanged, this, [this, &g](int k) {
        QScopedValueRollback showing(m_showingGenerator, true);
        const GeneratorSubject &values = g.subject(k);
        const SubjectControls &s = subject(k);
        // The typing limit would cut a longer name the generator holds: it is
        // raised to that name's length, so typing adds nothing beyond either.
        s.nameEdit->setMaxLength(qMax(style::kNameMaxLength, int(values.name.size())));
        showText(s.nameEdit, values.name);
        showText(s.fromEdit, values.from);
        showText(s.toEdit, values.to);
        if (s.numberLabel->text() != values.shownNumber)
            s.numberLabel->setText(values.shownNumber);
        s.activeBox->setChecked(values.active);   // its own handler runs as when the user ticks it
    });
    connect(&g, &Generator::historyAppended, this, [this, &g](int k, const QStringList &lines) {
        QScopedValueRollback showing(m_showingGenerator, true);
        QListWidget *list = subject(k).historyList;
        if (list->count() + lines.size() != g.subject(k).history.size())
            return;   // the list has them already
        list->addItems(lines);
        scrollToLast(list);
    });
    connect(&g, &Generator::historyLastReplaced, this, [this](int k, const QString &line) {
        QScopedValueRollback showing(m_showingGenerator, true);
        QListWidget *list = subject(k).historyList;
        if (list->count() > 0 && list->item(list->count() - 1)->text() != line)
            list->item(list->count() - 1)->setText(line);
    });
    connect(&g, &Generator::historyReset, this, [this, &g](int k) {
        QScopedValueRollback showing(m_showingGenerator, true);
        QListWidget *list = subject(k).historyList;
        const QStringList &history = g.subject(k).history;
        if (listTexts(list) == history)
            return;
        list->clear();
        list->addItems(history);
        scrollToLast(list);
    });
    connect(&g, &Generator::optionsChanged, this, [this, &g] {
        QScopedValueRollback showing(m_showingGenerator, true);
        // Selecting one button of the repetition switch deselects the other;
        // the switches' own handlers run as when the user selects them.
        (g.repetitionAllowed() ? m_settings.RadioButton1 : m_settings.RadioButton2)->setChecked(true);
        m_settings.CheckBox11->setChecked(g.showTexts());
        subject(g.subjectCount()).countButton->setChecked(true);
    });
    connect(&g, &Generator::modifiedChanged, this, &QWidget::setWindowModified);
}
