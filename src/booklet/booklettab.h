// The Contract of Carriage tab: a twelve-page booklet turned with back and forward buttons.
#pragma once

#include "forms/main/tabpage.h"

namespace corvanta::booklet {

class BookletTab : public ui::TabPage
{
    Q_OBJECT
public:
    explicit BookletTab(QWidget *parent = nullptr);

    // Start-up state: page 0 shown, back disabled.
    void showFirstPage();
    int BookletPage() const { return m_bookletPage; }

private:
    qint16 m_bookletPage = 0;
};

}  // namespace corvanta::booklet
