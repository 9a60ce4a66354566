// A label with a single black border, whatever its text and background colours.
#pragma once

#include <QLabel>

namespace corvanta::ticket {

class BoxLabel : public QLabel
{
    Q_OBJECT
public:
    explicit BoxLabel(const QString &text = {}, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace corvanta::ticket
