/*
 * Runs one page's calculation: validate first, then the main estimate, then the optional further
 * results.
 */
#include "main_window/CLcrwindow.h"
#include "main_window/pages/PageProtocol.h"

void CLcrwindow::calculatePage(bool (CLcrwindow::*validate)(QString&), const PageResults& results,
                               const std::function<float()>& equation,
                               const std::function<void()>& furtherResults)
{
    QString message;
    // True means the entries were refused; the equation is then never called, so it may rely on
    // validated input.
    if ((this->*validate)(message)) {
        // The earlier results stay beside the new message.
        setAlert(*this, results.alert, message);
        return;
    }
    showEstimate(*this, results, equation());
    if (furtherResults)
        furtherResults();
    setAlert(*this, results.alert, message);
}
