#pragma once

#include <QAccessible>
#include <QList>

namespace clcr::test {

// Every interface below root, depth first, as a screen reader walks the tree.
inline void collectAccessible(QAccessibleInterface* root, QList<QAccessibleInterface*>& found)
{
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i)) {
            found << child;
            collectAccessible(child, found);
        }
    }
}

// Every interface below the object's.
inline QList<QAccessibleInterface*> accessibleTree(QObject* object)
{
    QList<QAccessibleInterface*> found;
    collectAccessible(QAccessible::queryAccessibleInterface(object), found);
    return found;
}

} // namespace clcr::test
