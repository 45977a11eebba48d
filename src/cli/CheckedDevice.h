#pragma once

#include <QIODevice>

// Passes what is written on to another device and remembers whether any of it was lost, so that
// a run can tell at its end that a warning, a message or its summary never reached standard
// error (a full disk, a closed descriptor): a result whose warnings were lost is no clean result.
class CheckedDevice : public QIODevice {
public:
    explicit CheckedDevice(QIODevice& target);

    bool lostSome() const { return lost; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice& target;
    bool lost = false;
};
