// A push button whose caption wraps onto as many lines as its width needs.
#pragma once

#include <QPushButton>

namespace corvanta::ticket {

class WrapButton : public QPushButton
{
    Q_OBJECT
public:
    explicit WrapButton(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace corvanta::ticket
