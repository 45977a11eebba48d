#include "controls/PagePanel.h"

PagePanel::PagePanel(QWidget* parent)
    : QStackedWidget(parent)
{
}

void PagePanel::setPageCount(int count)
{
    while (this->count() < count) {
        auto* newPage = new QWidget(this);
        newPage->setObjectName(QStringLiteral("page%1").arg(this->count()));
        addWidget(newPage);
    }
}
