#include "frmabout.h"

#include "abouttexts.h"
#include "core/copyright.h"
#include "frmmarquee.h"
#include "widgets/layout.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVersionNumber>

namespace corvanta::ui {

namespace {

QLabel *boxLabel(QWidget *parent, const char *name, const QString &text, qreal points, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(layoutFont(QStringLiteral("Arial"), points));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}

void boxBorder(QLabel *label)
{
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    // A framed QLabel otherwise indents its text by half an "x" on the aligned sides, top
    // included, and the title would not fit its height.
    label->setIndent(0);
}

QIcon programIcon()
{
    const QIcon icon = QApplication::windowIcon();
    return icon.isNull() ? QIcon(QStringLiteral(":/icons/corvanta.svg")) : icon;
}

}  // namespace

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      picIcon(new QLabel(this)),
      lblTitle(boxLabel(this, "lblTitle", QStringLiteral("Corvanta - USA"), 18, twipsRect(870, -15, 4485, 435))),
      lblVersion(boxLabel(this, "lblVersion", QStringLiteral("Version 2.0"), 9, twipsRect(870, 465, 4485, 225))),
      lblCopyright(boxLabel(this, "lblCopyright", QString(), 8.25, twipsRect(870, 705, 4485, 510))),
      lblDescription(boxLabel(this, "lblDescription", QString::fromUtf8(aboutTexts().description), 8.25,
                              twipsRect(120, 1350, 5655, 1020))),
      lblDisclaimer(boxLabel(this, "lblDisclaimer", QString::fromUtf8(aboutTexts().disclaimer), 8.25,
                             twipsRect(120, 2505, 4755, 1110))),
      cmdOK(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Corvanta - USA"));
    setWindowIcon(programIcon());
    setFixedSize(px(6000), px(3795));
    setSizeGripEnabled(false);

    // The icon in a thin sunken frame that fits it, on light grey; its inner area is the
    // 0-to-1 scale in which pointer positions are read.
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picIcon->setAlignment(Qt::AlignCenter);
    setBackColor(picIcon, kLightGrey);
    picIcon->setGeometry(twipsRect(105, 105, 540, 540));
    picIcon->setMouseTracking(true);
    picIcon->installEventFilter(this);
    picIcon->setAccessibleName(QStringLiteral("Program icon"));

    lblTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    boxBorder(lblTitle);
    setTextColor(lblTitle, kDarkRed);

    boxBorder(lblDescription);
    lblDescription->setIndent(2);
    setBackColor(lblDescription, kLightGrey);
    setTextColor(lblDescription, Qt::black);

    boxBorder(lblDisclaimer);
    lblDisclaimer->setIndent(2);
    setBackColor(lblDisclaimer, kWhite);
    setTextColor(lblDisclaimer, kDarkRed);

    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(4995, 2880, 945, 435));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // First in the tab order: the only control that takes the focus.
    for (QLabel *label : {picIcon, lblTitle, lblVersion, lblCopyright, lblDescription, lblDisclaimer})
        label->setFocusPolicy(Qt::NoFocus);
}

QString frmAbout::versionText()
{
    const QVersionNumber version = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return QStringLiteral("Version %1.%2.%3")
        .arg(version.majorVersion())
        .arg(version.minorVersion())
        .arg(version.microVersion());
}

void frmAbout::showEvent(QShowEvent *event)
{
    // Each opening loads the box again; what it has seen stays.
    Form_Load();
    QDialog::showEvent(event);
}

void frmAbout::Form_Load()
{
    centreOnScreen(this);
    lblVersion->setText(versionText());
    // The open data that asks to be credited where it is shown.
    lblCopyright->setText(copyrightLine() + QLatin1Char(' ') + QString::fromUtf8(aboutTexts().dataCredit));
    // Key preview: each control sees keys only through this box first.
    installEventFilter(this);
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);

    const qreal dpr = devicePixelRatioF();
    if (picIcon->pixmap().isNull() || picIcon->pixmap().devicePixelRatio() != dpr)
        picIcon->setPixmap(programIcon().pixmap(QSize(32, 32), dpr));
    cmdOK->setFocus(Qt::OtherFocusReason);
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && watched == picIcon) {
        const QPointF pos = static_cast<QMouseEvent *>(event)->position();
        const QRect inner = picIcon->contentsRect();
        picIcon_MouseMove((pos.x() - inner.left()) / double(inner.width()),
                          (pos.y() - inner.top()) / double(inner.height()));
    } else if (event->type() == QEvent::KeyPress) {
        // A key reaches the control with the focus first, then its parents: take it once,
        // where it first arrives.
        QWidget *first = focusWidget() ? focusWidget() : this;
        if (watched == first)
            Form_KeyDown(static_cast<QKeyEvent *>(event)->key());
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::picIcon_MouseMove(double x, double y)
{
    if (!(x > 0 && x < 400))
        return;
    m_iconMarkX = 1;
    if (y > 0 && y < 400)
        m_iconMarkY = 2;
}

void frmAbout::Form_KeyDown(int keyCode)
{
    if (m_iconMarkX != 1 || m_iconMarkY != 2)
        return;
    switch (keyCode) {
    case Qt::Key_Q:
        m_creditKeys += QLatin1Char('Q');
        break;
    case Qt::Key_Z:
        m_creditKeys += QLatin1Char('Z');
        break;
    case Qt::Key_V:
        m_creditKeys += QLatin1Char('V');
        break;
    default:
        m_creditKeys.clear();
        break;
    }
    if (m_creditKeys.size() > 3)
        m_creditKeys = m_creditKeys.right(3);
    if (m_creditKeys == QLatin1StringView("QZV"))
        credits();
}

void frmAbout::credits()
{
    frmMarquee marquee(this);
    marquee.exec();
}

}  // namespace corvanta::ui
