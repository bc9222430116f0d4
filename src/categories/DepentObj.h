#pragma once

#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QComboBox;

// Links a controlling attribute list to the list whose items depend on its
// value. Never shown. The controlling list reaches it through attach() and
// of(); a focus proxy would do as well, but a hidden proxy would keep the
// list from ever getting the keyboard focus. choices: value of the
// controlling list -> the dependent items, each written caption "||"
// value, the first being the placeholder.
class DepentObj : public QWidget
{
public:
    DepentObj() = default;
    ~DepentObj() override;

    // Makes this the holder of the list (replacing an earlier one).
    void attach(QWidget *list);
    // The holder of the list, or null.
    static DepentObj *of(const QWidget *list);

    QPointer<QWidget> controlling;
    QComboBox *dependent = nullptr;
    QMap<QString, QStringList> choices;
};
