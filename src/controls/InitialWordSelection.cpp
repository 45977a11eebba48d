#include "controls/InitialWordSelection.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Lives on the field as its child. It selects at the button's release, after the press has put
// the cursor (and so cleared any selection) and after any drag.
class InitialWordSelection : public QObject {
public:
    explicit InitialWordSelection(QLineEdit& field)
        : QObject(&field)
        , field(field)
        , word(field.text())
    {
        field.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && field.text() == word)
            field.selectAll();
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit& field;
    const QString word;
};

} // namespace

void selectInitialWordOnClick(QLineEdit& field)
{
    new InitialWordSelection(field);
}
