/*
 * Looks the field up by its name, then focuses it before selecting, so the selection is what
 * remains.
 */
#include "controls/FailedField.h"

#include "controls/Window.h"
#include "core/RuntimeBeep.h"

#include <QLineEdit>

void showFailedField(const Window& window, QStringView field)
{
    QLineEdit* offending = RuntimeControlReference<QLineEdit>(window, field);
    offending->setFocus(Qt::OtherFocusReason);
    offending->selectAll();
    RuntimeBeep();
}
