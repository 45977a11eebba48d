/*
 * Adds blank pages named page0, page1 and so on; a count below the present one removes nothing.
 */
#include "controls/PagePanel.h"

using namespace Qt::StringLiterals;

PagePanel::PagePanel(QWidget* parent)
    : QStackedWidget(parent)
{
}

void PagePanel::setPageCount(int count)
{
    while (this->count() < count) {
        auto* newPage = new QWidget(this);
        newPage->setObjectName(u"page%1"_s.arg(this->count()));
        addWidget(newPage);
    }
}
