#pragma once
#include <QtCore>
#include <QtGui>
#include <QtWidgets>
#include <QtNetwork>
#include <QtSql>
#include <QtTest>
#include "../tests/support/TestEntry.h"
