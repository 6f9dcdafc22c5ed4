#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;
class QPushButton;

// Contact window: program name, version, rights holder and the holder's
// contact data, with a clickable e-mail address.
class TForm2 : public QWidget
{
    Q_OBJECT

public:
    // `versionText` is the main window's version label text.
    explicit TForm2(const QString &versionText, const QWidget *owner = nullptr);

    void FormCreate(const QString &versionText);
    void Button1Click();
    void MailLabel1MouseEnter();
    void MailLabel1MouseLeave();
    void MailLabel1Click();

    QLabel *Label1 = nullptr;    // "Program:"
    QLabel *Label2 = nullptr;    // program name
    QLabel *Label8 = nullptr;    // maker
    QLabel *Label4 = nullptr;    // "Verzia:"
    QLabel *Label5 = nullptr;    // version
    QLabel *Label3 = nullptr;    // year of the version
    QLabel *Label6 = nullptr;    // caption of the rights-holder line
    QLabel *Label12 = nullptr;   // rights sign
    QLabel *Label7 = nullptr;    // rights holder
    QLabel *Label10 = nullptr;   // address, street and number
    QLabel *Label11 = nullptr;   // address, postcode and town
    QLabel *Label17 = nullptr;   // address, country
    QLabel *Label13 = nullptr;   // registration number
    QLabel *Label14 = nullptr;   // tax number
    QLabel *Label15 = nullptr;   // phone
    QLabel *MailLabel1 = nullptr;
    QPushButton *Button1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;

signals:
    void closed();   // every way of closing
    // The address was clicked: the desktop's mail program should open `mailLink`.
    void mailLinkClicked(const QUrl &mailLink);

protected:
    void closeEvent(QCloseEvent *event) override;   // Form2Close
    bool eventFilter(QObject *watched, QEvent *event) override;
};
