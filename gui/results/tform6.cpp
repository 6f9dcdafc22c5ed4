#include "results/tform6.h"

#include "app/accessible_roles.h"
#include "app/subject_controls.h"
#include "app/widget_style.h"
#include "results/band_sizes.h"
#include "results/results_style.h"
#include "results/results_texts.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace kvz;

TForm6::TForm6(QWidget *mainWindow)
    : QWidget(mainWindow)
{
    namespace st = results_style;
    setObjectName(QStringLiteral("Form6"));
    st::makeSecondaryWindow(this, st::kResultsClientSize, results_text::kResultsTitle);

    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    for (int j = 1; j <= kSubjects; ++j) {
        Band &b = m_bands[static_cast<size_t>(j - 1)];
        b.GroupBox = new QGroupBox(this);
        b.GroupBox->setObjectName(QStringLiteral("GroupBox%1").arg(j));
        b.GroupBox->setFont(st::bandCaptionFont());
        b.GroupBox->setFixedHeight(kLayoutBandHeight);
        {
            QPalette p = b.GroupBox->palette();
            p.setColor(QPalette::Window, st::kMoneyGreen);
            p.setColor(QPalette::WindowText, st::kCaptionColour);
            b.GroupBox->setPalette(p);
            b.GroupBox->setAutoFillBackground(true);
        }

        b.Label = new QLabel(b.GroupBox);
        b.Label->setObjectName(QStringLiteral("Label%1").arg(j));
        b.Label->setFont(st::numberFont());
        b.Label->setAlignment(Qt::AlignCenter);
        markAsResult(b.Label);
        b.Label->setAccessibleName(subjectAccessibleName(j, kSubjectAccessibleTexts.numberLabel));
        {
            QPalette p = b.Label->palette();
            p.setColor(QPalette::WindowText, st::kNumberColour);
            b.Label->setPalette(p);
        }

        b.Memo = new QPlainTextEdit(b.GroupBox);
        b.Memo->setObjectName(QStringLiteral("Memo%1").arg(j));
        b.Memo->setReadOnly(true);
        b.Memo->setAccessibleName(subjectAccessibleName(j, kSubjectAccessibleTexts.questionText));
        b.Memo->setFont(st::resultsMemoFont());
        b.Memo->setFixedWidth(st::kResultsMemoWidth);
        b.Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        b.Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        widget_style::setMemoColours(b.Memo, st::kMoneyGreen, st::kMemoTextColour);

        auto *row = new QHBoxLayout(b.GroupBox);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(b.Label, 1);
        row->addWidget(b.Memo, 0);

        stack->addWidget(b.GroupBox);
    }
    stack->addStretch(1);

    FormCreate();
}

void TForm6::FormCreate()
{
}

void TForm6::FormClose()
{
    emit closed();
}

void TForm6::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}
