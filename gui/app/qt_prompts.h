/*
 * Declares the Prompts implementation backed by real Qt dialogs, and the converter from
 * bar-separated filter text to Qt's name-filter syntax.
 */
#pragma once

#include "app/prompts.h"

namespace kvz {

// The real dialogs.
class QtPrompts final : public Prompts
{
public:
    using Prompts::question;
    // The using declarations keep the base's two-argument question and warning visible; overriding
    // the three-argument overloads would otherwise hide them.
    bool question(QWidget *parent, const QString &text, DefaultAnswer preselected) override;
    using Prompts::warning;
    void warning(QWidget *parent, const QString &text, const QString &title) override;
    void error(QWidget *parent, const QString &text) override;
    QString saveFileName(QWidget *parent, const QString &proposed) override;
    QString openFileName(QWidget *parent) override;
    QString readFileName(QWidget *parent, const QString &barSeparatedFilter) override;
    int runDialog(QDialog &dialog) override;
    int chooseRow(QWidget *parent, const RowChoice &choice) override;
    bool setUpPrinter(QWidget *parent, QPrinter &printer) override;
    bool openUrl(const QUrl &url) override;
    ProtocolOutput protocolHeader(QWidget *parent, ProtocolHeader &header) override;
    QString pdfFileName(QWidget *parent, const QString &proposed) override;
    bool classList(QWidget *parent, QStringList &names) override;
};

// "Tarvelon (.kvz)|*.kvz|Všetky súbory|*.*" as a Qt name filter list.
QString qtNameFilters(const QString &barSeparatedFilter);

} // namespace kvz
