#pragma once

#include <QDialog>
#include <QUrl>

class QLabel;

// Contact window (`TForm2`): program name, version, rights holder and the
// holder's contact data, with a clickable e-mail address. Its widgets (Label1
// ... Label17, MailLabel1, Button1, Image1, Image2) are found by their object
// names.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    // `versionText` is the main window's version label text.
    explicit TForm2(const QString &versionText, const QWidget *owner = nullptr);

signals:
    void closed();   // every way of closing: OK, Esc, the close box
    // The address was clicked: the desktop's mail program should open `mailLink`.
    void mailLinkClicked(const QUrl &mailLink);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void Button1Click();
    void MailLabel1MouseEnter();
    void MailLabel1MouseLeave();
    void MailLabel1Click();

private:
    void FormCreate(const QString &versionText);

    QLabel *Label5 = nullptr;   // version
    QLabel *MailLabel1 = nullptr;
};
