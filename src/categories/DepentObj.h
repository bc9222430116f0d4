#pragma once

#include <QMap>
#include <QStringList>
#include <QWidget>

class QComboBox;

// Links a controlling attribute list to the list whose items depend on its
// value. Never shown; the controlling list reaches it as its focus proxy.
// choices: value of the controlling list -> the dependent items, each
// written caption "||" value, the first being the placeholder.
class DepentObj : public QWidget
{
public:
    DepentObj() = default;

    QWidget *controlling = nullptr;
    QComboBox *dependent = nullptr;
    QMap<QString, QStringList> choices;
};
