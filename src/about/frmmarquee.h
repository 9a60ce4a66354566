// The credits window: a line of credits moving right to left across a yellow strip, 25
// twips every 25 milliseconds, coming in again from the right once it has wholly left.
// Positions are kept in twips, as whole numbers, so the steps add up exactly.
#pragma once

#include <QDialog>
#include <QTimer>
#include <array>

class QFrame;
class QLabel;

namespace corvanta::ui {
class LiveLabel;
}

namespace corvanta::ui {

class frmMarquee : public QDialog
{
    Q_OBJECT
public:
    explicit frmMarquee(QWidget *parent = nullptr);

    static constexpr int kStartLeft = 435;  // twips, where each opening starts the line
    static constexpr int kStripWidth = 4230;  // twips, where the line comes in again
    static constexpr int kStep = 25;  // twips per tick
    static constexpr int kInterval = 25;  // milliseconds


    int labelLeft() const { return m_left; }  // twips, relative to the strip
    int labelWidth() const;  // twips, the line's width in its font
    bool isScrolling() const { return Timer1.isActive(); }

    // One tick of the timer.
    void tick();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void Form_Load();
    void placeLabel();
    void createWithOwnTitle();

    QFrame *Picture1;
    LiveLabel *Label1;
    std::array<QLabel *, 6> m_images{};  // Image1 to Image6, the arrows
    QTimer Timer1;
    int m_left = kStartLeft;
};

}  // namespace corvanta::ui
