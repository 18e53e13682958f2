#include "window/AfterFirstFrame.h"

#include <QEvent>
#include <QTimerEvent>
#include <QWidget>

#include <utility>

namespace {

// Qt paints a window and hands the frame to the window system in one pass;
// a timer started from its first paint fires after that pass.
class FirstPaintWatch final : public QObject
{
public:
    FirstPaintWatch(QWidget *window, std::function<void()> step) : QObject(window), m_step(std::move(step))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            startTimer(0);
        }
        return false;
    }

    void timerEvent(QTimerEvent *event) override
    {
        killTimer(event->timerId());
        m_step();
        deleteLater();
    }

private:
    std::function<void()> m_step;
};

} // namespace

void afterFirstFrame(QWidget *window, std::function<void()> step)
{
    new FirstPaintWatch(window, std::move(step));
}
