#pragma once
// CaretRest: the text caret stops blinking after a while without input, as on
// the desktops the windows were designed for, and stays shown; a key, a click
// or a focus change sets it blinking again. Each blink repaints the field under
// the caret, and a field paints its whole text, up to FieldLength characters:
// at rest, a full field then costs what an empty one does.
#include <chrono>

#include <QObject>
#include <QTimer>

namespace brixo {

class CaretRest : public QObject {
    Q_OBJECT
public:
    // Ten seconds, the desktops' usual time.
    static constexpr std::chrono::milliseconds UsualDelay{10000};

    // Watches the application's input from now on; the blink time the platform
    // gives is put back when the caret wakes and when this ends.
    explicit CaretRest(std::chrono::milliseconds delay = UsualDelay, QObject* parent = nullptr);
    ~CaretRest() override;

    bool Resting() const { return resting_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Wake();
    void Rest();

    QTimer restTimer_;
    int flashTime_;
    bool resting_ = false;
};

}  // namespace brixo
