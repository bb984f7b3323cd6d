#pragma once
// A top-level window of the program whose input goes to the form: the
// calendar's own, or a cover on another monitor. Every key down and up, a key
// press for a key that produces a character, a left click on the window and
// its close reach the form, the same from every window.

#include <QWidget>

class QCloseEvent;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace orevin {

class Form;

class InputWindow : public QWidget {
    Q_OBJECT

public:
    InputWindow(Form& form, Qt::WindowFlags flags);

    // In another program's window only that program ends this one: clicks
    // and character keys that reach the window leave it running.
    void keepRunningOnInput() { endsOnInput_ = false; }

protected:
    // Nothing here shows the focus; QWidget's own handlers would repaint the
    // whole window on each change of it, a whole screen's frame for nothing.
    void focusInEvent(QFocusEvent* /*event*/) override {}
    void focusOutEvent(QFocusEvent* /*event*/) override {}
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Form& form_;
    bool endsOnInput_ = true;
};

} // namespace orevin
