#include "titletab.h"

#include "maps/usmap.h"
#include "titlemap.h"
#include "widgets/layout.h"

#include <QLabel>

namespace corvanta::ui {

TitleTab::TitleTab(QWidget *parent)
    : TabPage(parent),
      imgUSA(new QLabel(this)),
      lblFirstTab(new QLabel(this)),
      lblCopyright(new QLabel(this))
{
    imgUSA->setObjectName(QStringLiteral("imgUSA"));
    imgUSA->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgUSA->setAccessibleName(QStringLiteral("Map of the United States"));
    imgUSA->setAccessibleDescription(finder::titleMapDescription());
    place(imgUSA, 135, 555, 9975, 6285);

    lblFirstTab->setObjectName(QStringLiteral("lblFirstTab"));
    lblFirstTab->setText(QStringLiteral("Corvanta - USA Edition"));
    lblFirstTab->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblFirstTab->setFont(layoutFont(QStringLiteral("Arial"), 27));
    setTextColor(lblFirstTab, kDarkRed);
    place(lblFirstTab, 240, 2610, 9885, 825);

    lblCopyright->setObjectName(QStringLiteral("lblCopyright"));
    lblCopyright->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblCopyright->setFont(layoutFont(QStringLiteral("System"), 9.75, true));
    setTextColor(lblCopyright, kBlue);
    place(lblCopyright, 120, 4320, 10140, 585);
}

void TitleTab::setCopyright(const QString &notice) { lblCopyright->setText(notice); }

void TitleTab::showEvent(QShowEvent *event)
{
    TabPage::showEvent(event);
    // The map is drawn when the page is first shown, at the screen's pixel ratio.
    const qreal ratio = devicePixelRatioF();
    if (!m_map.isHeldAt(ratio))
        imgUSA->setPixmap(m_map.at(ratio, titleMap));
}

}  // namespace corvanta::ui
