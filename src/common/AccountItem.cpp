/*
 * Chooses the label for an account; it is empty when both names are.
 */
#include "AccountItem.h"

QString AccountItem::displayName() const
{
    return accountname.isEmpty() ? username : accountname;
}
