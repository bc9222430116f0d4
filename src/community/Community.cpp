#include "Community.h"

Community::Community(QObject *parent)
    : QObject(parent)
{
}

Community::~Community() = default;
