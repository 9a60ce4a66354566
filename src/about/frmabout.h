// The About box: the program's icon, title, version, copyright, description and a legal
// warning. It hides the credits window: after the pointer has moved over the icon, the keys
// Q, Z, V in a row open it. The box object lives for the whole run, so what it has seen
// (the marks from the icon and the last letters) is kept from one opening to the next.
#pragma once

#include <QDialog>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;

namespace corvanta::ui {

class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

    std::optional<int> IconMarkX() const { return m_iconMarkX; }
    std::optional<int> IconMarkY() const { return m_iconMarkY; }
    QString CreditKeys() const { return m_creditKeys; }

    static QString versionText();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void picIcon_MouseMove(double x, double y);
    void Form_KeyDown(int keyCode);
    void credits();

    QLabel *picIcon;
    QLabel *lblTitle;
    QLabel *lblVersion;
    QLabel *lblCopyright;
    QLabel *lblDescription;
    QLabel *lblDisclaimer;
    QPushButton *cmdOK;

    std::optional<int> m_iconMarkX;
    std::optional<int> m_iconMarkY;
    QString m_creditKeys;
};

}  // namespace corvanta::ui
